    3    2    0    0                                                                                    Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts
  113            1.0000000E+03  1.1597399E+03                                                           Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1
  5.0371271E+01  1.0235442E+06  4.9212599E-05                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  1.0073826E+02  1.0235007E+06  9.8425198E-05                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  1.5107800E+02  1.0233016E+06  1.4763780E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  2.0123223E+02  1.0222597E+06  1.9685040E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  2.5108499E+02  1.0204094E+06  2.4606300E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  3.0059875E+02  1.0180278E+06  2.9527559E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  3.4975996E+02  1.0153032E+06  3.4448819E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  3.4975996E+02  8.8839029E+05  3.9370079E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  3.4975996E+02  7.8968026E+05  4.4291339E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  3.4975996E+02  7.1071223E+05  4.9212599E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  3.4975996E+02  6.4610203E+05  5.4133859E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  3.4975996E+02  5.9226019E+05  5.9055119E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  3.4975996E+02  5.4670172E+05  6.3976379E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  3.4975996E+02  5.0765159E+05  6.8897639E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  3.4975996E+02  4.7380815E+05  7.3818899E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  3.5621624E+02  4.5239461E+05  7.8740158E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  3.6640230E+02  4.3795851E+05  8.3661418E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  3.7639771E+02  4.2491119E+05  8.8582678E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  3.8624112E+02  4.1307470E+05  9.3503938E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  3.9596788E+02  4.0230337E+05  9.8425198E-04                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  4.0553469E+02  3.9240309E+05  1.0334646E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  4.1501407E+02  3.8332208E+05  1.0826772E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  4.2440575E+02  3.7495325E+05  1.1318898E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  4.3369901E+02  3.6719849E+05  1.1811024E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  4.4293284E+02  3.6001581E+05  1.2303150E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  4.5209503E+02  3.5332965E+05  1.2795276E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  4.6118752E+02  3.4708631E+05  1.3287402E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  4.7026696E+02  3.4127945E+05  1.3779528E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  4.7923382E+02  3.3579418E+05  1.4271654E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  4.8818937E+02  3.3066693E+05  1.4763780E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  4.9712767E+02  3.2585916E+05  1.5255906E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  5.0597283E+02  3.2129274E+05  1.5748032E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  5.1480703E+02  3.1699632E+05  1.6240158E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  5.2363022E+02  3.1294605E+05  1.6732284E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  5.3240298E+02  3.0909796E+05  1.7224410E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  5.4113046E+02  3.0543808E+05  1.7716536E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  5.4984725E+02  3.0197016E+05  1.8208662E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  5.5855333E+02  2.9867904E+05  1.8700788E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  5.6723599E+02  2.9554449E+05  1.9192914E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  5.8447346E+02  2.8967075E+05  2.0177166E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  6.0166913E+02  2.8432364E+05  2.1161418E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  6.1878504E+02  2.7941582E+05  2.2145670E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  6.3580074E+02  2.7488236E+05  2.3129922E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  6.5277525E+02  2.7070190E+05  2.4114174E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  6.6970818E+02  2.6683275E+05  2.5098426E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  6.8653686E+02  2.6321564E+05  2.6082677E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  7.0331455E+02  2.5984276E+05  2.7066929E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  7.2005115E+02  2.5669192E+05  2.8051181E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  7.3674626E+02  2.5374040E+05  2.9035433E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  7.5339860E+02  2.5096819E+05  3.0019685E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  7.6995974E+02  2.4834257E+05  3.1003937E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  7.8647968E+02  2.4586564E+05  3.1988189E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  8.0295801E+02  2.4352398E+05  3.2972441E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  8.1939434E+02  2.4130569E+05  3.3956693E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  8.3578824E+02  2.3920024E+05  3.4940945E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  8.5213929E+02  2.3719822E+05  3.5925197E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  8.6844705E+02  2.3529125E+05  3.6909449E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  8.8469105E+02  2.3346652E+05  3.7893701E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  9.0030489E+02  2.3157209E+05  3.8877953E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  9.1384272E+02  2.2925042E+05  3.9862205E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  9.2671313E+02  2.2687724E+05  4.0846457E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  9.3938768E+02  2.2456891E+05  4.1830709E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  9.4969490E+02  2.2181379E+05  4.2814961E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  9.5711028E+02  2.1852226E+05  4.3799213E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  9.6407458E+02  2.1527467E+05  4.4783465E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  9.7095626E+02  2.1214872E+05  4.5767717E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  9.7780035E+02  2.0914635E+05  4.6751969E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  9.8462292E+02  2.0626327E+05  4.7736221E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  9.9142378E+02  2.0349223E+05  4.8720473E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  9.9820275E+02  2.0082653E+05  4.9704725E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  1.0049596E+03  1.9825999E+05  5.0688977E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  1.0116941E+03  1.9578690E+05  5.1673229E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  1.0184062E+03  1.9340199E+05  5.2657481E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  1.0250501E+03  1.9109190E+05  5.3641733E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  1.0313933E+03  1.8881002E+05  5.4625985E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  1.0368550E+03  1.8645038E+05  5.5610237E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  1.0410052E+03  1.8394109E+05  5.6594489E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  1.0440219E+03  1.8132073E+05  5.7578741E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  1.0468705E+03  1.7875974E+05  5.8562993E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  1.0580151E+03  1.6928242E+05  6.2500001E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  1.0687119E+03  1.6086093E+05  6.6437009E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  1.0792022E+03  1.5335236E+05  7.0374017E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  1.0892602E+03  1.4658124E+05  7.4311025E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  1.0990669E+03  1.4045937E+05  7.8248032E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  1.1086610E+03  1.3489816E+05  8.2185040E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  1.1179770E+03  1.2981310E+05  8.6122048E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  1.1267968E+03  1.2511755E+05  9.0059056E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  1.1337173E+03  1.2061327E+05  9.3996064E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  1.1375279E+03  1.1615360E+05  9.7933072E-03                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  1.1401579E+03  1.1192275E+05  1.0187008E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  1.1424192E+03  1.0797190E+05  1.0580709E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  1.1445544E+03  1.0429303E+05  1.0974410E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
  1.1465980E+03  1.0086092E+05  1.1368110E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=93
  1.1485386E+03  9.7649811E+04  1.1761811E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=94
  1.1504057E+03  9.4640665E+04  1.2155512E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=95
  1.1520776E+03  9.1804772E+04  1.2549213E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=96
  1.1536471E+03  8.9133495E+04  1.2942914E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=97
  1.1551402E+03  8.6614201E+04  1.3336614E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=98
  1.1565774E+03  8.4235317E+04  1.3730315E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=99
  1.1579752E+03  8.1986259E+04  1.4124016E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=100
  1.1593030E+03  7.9854365E+04  1.4517717E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=101
  1.1605871E+03  7.7832110E+04  1.4911418E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=102
  1.1618392E+03  7.5911809E+04  1.5305118E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=103
  1.1630453E+03  7.4084894E+04  1.5698819E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=104
  1.1641425E+03  7.2340597E+04  1.6092520E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=105
  1.1652032E+03  7.0677398E+04  1.6486221E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=106
  1.1662417E+03  6.9090468E+04  1.6879921E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=107
  1.1671942E+03  6.7570898E+04  1.7273622E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=108
  1.1680888E+03  6.6115779E+04  1.7667323E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=109
  1.1689655E+03  6.4723103E+04  1.8061024E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=110
  1.1698238E+03  6.3388850E+04  1.8454725E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=111
  1.1705885E+03  6.2105372E+04  1.8848425E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=112
  1.1712447E+03  6.0868777E+04  1.9242126E-02                                                           Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=113
    0                                                                                                   Line 6 : number of output p-y curves
    2  101    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  1.2812697E-02  1.3316746E-10  3.0000000E+02  0.0000000E+00  1.0235442E+06              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.0000000E-01  1.1915777E-02  6.0896920E+01  2.9789345E+02 -2.1065467E+01  1.0235442E+06              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.0000000E-01  1.1021238E-02  1.2094884E+02  2.9139783E+02 -4.3890765E+01  1.0234008E+06              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.0000000E-01  1.0131425E-02  1.7924040E+02  2.8028426E+02 -6.7244911E+01  1.0226445E+06              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.0000000E-01  9.2486237E-03  2.3483516E+02  2.6458147E+02 -8.9783004E+01  1.0209255E+06              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0000000E+00  8.3750231E-03  2.8682939E+02  2.4455778E+02 -1.1045388E+02  1.0186065E+06              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2000000E+00  7.5126860E-03  3.3439421E+02  2.2067916E+02 -1.2833232E+02  1.0160672E+06              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4000000E+00  6.6635132E-03  3.7681257E+02  1.9358107E+02 -1.4264864E+02  4.2447494E+05              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.6000000E+00  5.8498490E-03  4.1348947E+02  1.6387724E+02 -1.5438958E+02  3.8472970E+05              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.8000000E+00  5.0791749E-03  4.4394780E+02  1.3231167E+02 -1.6126612E+02  3.5925094E+05              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.0000000E+00  4.3579312E-03  4.6790606E+02  9.9591205E+01 -1.6593857E+02  3.4275077E+05              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.2000000E+00  3.6912935E-03  4.8517217E+02  6.6425543E+01 -1.6571804E+02  3.3235737E+05              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.4000000E+00  3.0830474E-03  4.9575116E+02  3.3733226E+01 -1.6120513E+02  3.2658094E+05              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.6000000E+00  2.5355215E-03  4.9982123E+02  2.4552038E+00 -1.5157509E+02  3.2443964E+05              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.8000000E+00  2.0496183E-03  4.9776667E+02 -2.6648756E+01 -1.3946451E+02  3.2552170E+05              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.0000000E+00  1.6248804E-03  4.9007237E+02 -5.2489331E+01 -1.1894125E+02  3.2963029E+05              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.2000000E+00  1.2596119E-03  4.7756095E+02 -7.4218506E+01 -9.8350500E+01  3.3679183E+05              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.4000000E+00  9.5106228E-04  4.6105879E+02 -9.1943568E+01 -7.8900127E+01  3.4717517E+05              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.6000000E+00  6.9563379E-04  4.4134750E+02 -1.0594403E+02 -6.1104472E+01  3.6121220E+05              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.8000000E+00  4.8907935E-04  4.1914316E+02 -1.1658922E+02 -4.5347437E+01  3.7955617E+05              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.0000000E+00  3.2669682E-04  3.9508075E+02 -1.2431252E+02 -3.1885610E+01  4.0324770E+05              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.2000000E+00  2.0350418E-04  3.6970372E+02 -1.2958660E+02 -2.0855108E+01  4.3352510E+05              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.4000000E+00  1.1442294E-04  3.4345838E+02 -1.3290055E+02 -1.2284447E+01  1.0156082E+06              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.6000000E+00  3.8868898E-05  3.1670814E+02 -1.3456526E+02 -4.3626451E+00  1.0170401E+06              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.8000000E+00 -2.4229070E-05  2.8977093E+02 -1.3471775E+02  2.8377087E+00  1.0184782E+06              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  5.0000000E+00 -7.5946494E-05  2.6293585E+02 -1.3350744E+02  9.2654722E+00  1.0197566E+06              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  5.2000000E+00 -1.1735025E-04  2.3646108E+02 -1.3109195E+02  1.4889399E+01  1.0208707E+06              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  5.4000000E+00 -1.4948892E-04  2.1057261E+02 -1.2763334E+02  1.9696661E+01  1.0218458E+06              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  5.6000000E+00 -1.7338477E-04  1.8546377E+02 -1.2329455E+02  2.3691295E+01  1.0225264E+06              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  5.8000000E+00 -1.9002549E-04  1.6129533E+02 -1.1823618E+02  2.6892408E+01  1.0230366E+06              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.0000000E+00 -2.0035969E-04  1.3819628E+02 -1.1172201E+02  3.8249242E+01  1.0233387E+06              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.2000000E+00 -2.0529210E-04  1.1662179E+02 -1.0383865E+02  4.0584373E+01  1.0234193E+06              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.4000000E+00 -2.0566639E-04  9.6666125E+01 -9.5574940E+01  4.2052728E+01  1.0235025E+06              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.6000000E+00 -2.0226282E-04  7.8388788E+01 -8.7096839E+01  4.2728282E+01  1.0235131E+06              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.8000000E+00 -1.9579574E-04  6.1817518E+01 -7.8555023E+01  4.2689883E+01  1.0235281E+06              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.0000000E+00 -1.8691279E-04  4.6951428E+01 -7.0083959E+01  4.2020753E+01  1.0235442E+06              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.2000000E+00 -1.7619499E-04  3.3764334E+01 -6.1801259E+01  4.0806249E+01  1.0235442E+06              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.4000000E+00 -1.6415768E-04  2.2208170E+01 -5.3807450E+01  3.9131843E+01  1.0235442E+06              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.6000000E+00 -1.5125248E-04  1.2216411E+01 -4.6186128E+01  3.7081377E+01  1.0235442E+06              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.8000000E+00 -1.3786986E-04  3.7074305E+00 -3.9004435E+01  3.4735555E+01  1.0235442E+06              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.0000000E+00 -1.2434236E-04 -3.4122729E+00 -3.2313810E+01  3.2170691E+01  1.0235442E+06              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.2000000E+00 -1.1094820E-04 -9.2450153E+00 -2.6150970E+01  2.9457714E+01  1.0235442E+06              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.4000000E+00 -9.7915345E-05 -1.3899088E+01 -2.0539057E+01  2.6661410E+01  1.0235442E+06              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.6000000E+00 -8.5425661E-05 -1.7486161E+01 -1.5488926E+01  2.3839898E+01  1.0235442E+06              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.8000000E+00 -7.3619335E-05 -2.0118954E+01 -1.1000505E+01  2.1044311E+01  1.0235442E+06              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.0000000E+00 -6.2599255E-05 -2.1909189E+01 -7.0642073E+00  1.8318670E+01  1.0235442E+06              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.2000000E+00 -5.2435384E-05 -2.2965821E+01 -3.6623477E+00  1.5699927E+01  1.0235442E+06              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.4000000E+00 -4.3169015E-05 -2.3393559E+01 -7.7054007E-01  1.3218149E+01  1.0235442E+06              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.6000000E+00 -3.4816864E-05 -2.3291656E+01  1.6409581E+00  1.0896832E+01  1.0235442E+06              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.8000000E+00 -2.7374948E-05 -2.2752969E+01  3.6059717E+00  8.7533038E+00  1.0235442E+06              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0000000E+01 -2.0822216E-05 -2.1863262E+01  5.1612228E+00  6.7992072E+00  1.0235442E+06              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0200000E+01 -1.5123898E-05 -2.0700731E+01  6.3452477E+00  5.0410420E+00  1.0235442E+06              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0400000E+01 -1.0234562E-05 -1.9335750E+01  7.1974257E+00  3.4807377E+00  1.0235442E+06              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0600000E+01 -6.1008655E-06 -1.7830784E+01  7.7571242E+00  2.1162465E+00  1.0235442E+06              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0800000E+01 -2.6639939E-06 -1.6240471E+01  8.0629627E+00  9.4213867E-01  1.0235442E+06              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1000000E+01  1.3820166E-07 -1.4611838E+01  8.1521952E+00 -4.9812919E-02  1.0235442E+06              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1200000E+01  2.3693682E-06 -1.2984626E+01  8.0602069E+00 -8.7007100E-01  1.0235442E+06              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1400000E+01  4.0930969E-06 -1.1391710E+01  7.8201194E+00 -1.5308037E+00  1.0235442E+06              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1600000E+01  5.3716387E-06 -9.8595810E+00  7.4624997E+00 -2.0453935E+00  1.0235442E+06              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1800000E+01  6.2648692E-06 -8.4088822E+00  7.0151613E+00 -2.4279904E+00  1.0235442E+06              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2000000E+01  6.8294814E-06 -7.0549743E+00  6.5030509E+00 -2.6931134E+00  1.0235442E+06              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2200000E+01  7.1183860E-06 -5.8085153E+00  5.9482094E+00 -2.8553016E+00  1.0235442E+06              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2400000E+01  7.1802944E-06 -4.6760414E+00  5.3697976E+00 -2.9288165E+00  1.0235442E+06              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2600000E+01  7.0594637E-06 -3.6605374E+00  4.7841766E+00 -2.9273932E+00  1.0235442E+06              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2800000E+01  6.7955795E-06 -2.7619860E+00  4.2050332E+00 -2.8640407E+00  1.0235442E+06              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3000000E+01  6.4237572E-06 -1.9778884E+00  3.6435404E+00 -2.7508869E+00  1.0235442E+06              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3200000E+01  5.9746392E-06 -1.3037489E+00  3.1085451E+00 -2.5990663E+00  1.0235442E+06              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3400000E+01  5.4745708E-06 -7.3352115E-01  2.6067739E+00 -2.4186459E+00  1.0235442E+06              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3600000E+01  4.9458365E-06 -2.6001055E-01  2.1430507E+00 -2.2185858E+00  1.0235442E+06              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3800000E+01  4.4069411E-06  1.2476677E-01  1.7205192E+00 -2.0067291E+00  1.0235442E+06              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4000000E+01  3.8729215E-06  4.2927006E-01  1.3408645E+00 -1.7898182E+00  1.0235442E+06              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4200000E+01  3.3556777E-06  6.6216385E-01  1.0045294E+00 -1.5735325E+00  1.0235442E+06              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4400000E+01  2.8643112E-06  8.3209045E-01  7.1092193E-01 -1.3625427E+00  1.0235442E+06              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4600000E+01  2.4054627E-06  9.4748283E-01  4.5860974E-01 -1.1605792E+00  1.0235442E+06              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4800000E+01  1.9836418E-06  1.0164150E+00  2.4550087E-01 -9.7050957E-01  1.0235442E+06              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.5000000E+01  1.6015422E-06  1.0464871E+00  6.9007577E-02 -7.9442335E-01  1.0235442E+06              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.5200000E+01  1.2603393E-06  1.0447414E+00 -7.3806693E-02 -6.3371935E-01  1.0235442E+06              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.5400000E+01  9.5996474E-07  1.0176060E+00 -1.8609809E-01 -4.8919464E-01  1.0235442E+06              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.5600000E+01  6.9935812E-07  9.7086309E-01 -2.7113076E-01 -3.6113207E-01  1.0235442E+06              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.5800000E+01  4.7669272E-07  9.0963697E-01 -3.3218246E-01 -2.4938488E-01  1.0235442E+06              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.6000000E+01  2.8957583E-07  8.3839989E-01 -3.7246663E-01 -1.5345679E-01  1.0235442E+06              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.6200000E+01  1.3522353E-07  7.6099179E-01 -3.9506997E-01 -7.2576695E-02  1.0235442E+06              Line 10( 82) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.6400000E+01  1.0610706E-08  6.8065087E-01 -4.0290433E-01 -5.7668813E-03  1.0235442E+06              Line 10( 83) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.6600000E+01 -8.7402354E-08  6.0005268E-01 -3.9867147E-01  4.8095459E-02  1.0235442E+06              Line 10( 84) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.6800000E+01 -1.6196542E-07  5.2135486E-01 -3.8483954E-01  9.0223884E-02  1.0235442E+06              Line 10( 85) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.7000000E+01 -2.1615399E-07  4.4624561E-01 -3.6362960E-01  1.2187550E-01  1.0235442E+06              Line 10( 86) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.7200000E+01 -2.5290333E-07  3.7599395E-01 -3.3701097E-01  1.4431081E-01  1.0235442E+06              Line 10( 87) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.7400000E+01 -2.7495887E-07  3.1150003E-01 -3.0670386E-01  1.5876028E-01  1.0235442E+06              Line 10( 88) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.7600000E+01 -2.8484102E-07  2.5334435E-01 -2.7418809E-01  1.6639742E-01  1.0235442E+06              Line 10( 89) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.7800000E+01 -2.8482250E-07  2.0183466E-01 -2.4071658E-01  1.6831770E-01  1.0235442E+06              Line 10( 90) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.8000000E+01 -2.7691630E-07  1.5704979E-01 -2.0733251E-01  1.6552297E-01  1.0235442E+06              Line 10( 91) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.8200000E+01 -2.6287261E-07  1.1887970E-01 -1.7488914E-01  1.5891082E-01  1.0235442E+06              Line 10( 92) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.8400000E+01 -2.4418311E-07  8.7061401E-02 -1.4407123E-01  1.4926827E-01  1.0235442E+06              Line 10( 93) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.8600000E+01 -2.2209127E-07  6.1210429E-02 -1.1541746E-01  1.3726939E-01  1.0235442E+06              Line 10( 94) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.8800000E+01 -1.9760733E-07  4.0847841E-02 -8.9342900E-02  1.2347622E-01  1.0235442E+06              Line 10( 95) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.9000000E+01 -1.7152706E-07  2.5422705E-02 -6.6161004E-02  1.0834274E-01  1.0235442E+06              Line 10( 96) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.9200000E+01 -1.4445327E-07  1.4330285E-02 -4.6104595E-02  9.2221346E-02  1.0235442E+06              Line 10( 97) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.9400000E+01 -1.1681946E-07  6.9261591E-03 -2.9345311E-02  7.5371500E-02  1.0235442E+06              Line 10( 98) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.9600000E+01 -8.8914968E-08  2.5366225E-03 -1.6011114E-02  5.7970467E-02  1.0235442E+06              Line 10( 99) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.9800000E+01 -6.0911350E-08  4.6580543E-04 -6.2014926E-03  4.0125746E-02  1.0235442E+06              Line 10(100) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.0000000E+01 -3.2889528E-08  0.0000000E+00  0.0000000E+00  2.1889180E-02  1.0235442E+06              Line 10(101) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  2.5000000E-02  0.0000000E+00  3.9733019E+02  0.0000000E+00  1.0235442E+06              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.0000000E-01  2.3290877E-02  8.1175161E+01  3.9475665E+02 -2.5735419E+01  1.0235442E+06              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.0000000E-01  2.1584926E-02  1.6131773E+02  3.8680730E+02 -5.3758049E+01  1.0230361E+06              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.0000000E-01  1.9885283E-02  2.3930368E+02  3.7319808E+02 -8.2334194E+01  1.0207766E+06              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.0000000E-01  1.8195017E-02  3.1398687E+02  3.5397365E+02 -1.0991004E+02  1.0171997E+06              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0000000E+00  1.6517098E-02  3.8426132E+02  3.2944183E+02 -1.3540819E+02  4.1536694E+05              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2000000E+00  1.4876183E-02  4.4908244E+02  3.0010660E+02 -1.5794415E+02  3.5547699E+05              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4000000E+00  1.3285802E-02  5.0753526E+02  2.6663976E+02 -1.7672420E+02  3.2051674E+05              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.6000000E+00  1.1758760E-02  5.5885577E+02  2.2968651E+02 -1.9280835E+02  2.9856886E+05              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.8000000E+00  1.0306590E-02  6.0238907E+02  1.9007169E+02 -2.0333987E+02  2.8410908E+05              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.0000000E+00  8.9392300E-03  6.3770397E+02  1.4864113E+02 -2.1096574E+02  2.7439661E+05              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.2000000E+00  7.6648313E-03  6.6448728E+02  1.0626871E+02 -2.1275840E+02  2.6799321E+05              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.4000000E+00  6.4896123E-03  6.8266108E+02  6.3937321E+01 -2.1055552E+02  2.6402430E+05              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.6000000E+00  5.4178173E-03  6.9230923E+02  2.2632340E+01 -2.0249430E+02  2.6202662E+05              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.8000000E+00  4.4517076E-03  6.9375192E+02 -1.6760529E+01 -1.9143439E+02  2.6173398E+05              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.0000000E+00  3.5916219E-03  6.8743121E+02 -5.3701459E+01 -1.7797491E+02  2.6302864E+05              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.2000000E+00  2.8360771E-03  6.7388696E+02 -8.7388736E+01 -1.5889786E+02  2.6590719E+05              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.4000000E+00  2.1819041E-03  6.5388543E+02 -1.1678295E+02 -1.3504428E+02  2.7043695E+05              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.6000000E+00  1.6244464E-03  6.2838541E+02 -1.4107026E+02 -1.0782881E+02  2.7680759E+05              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  3.8000000E+00  1.1577934E-03  5.9848144E+02 -1.6128827E+02 -9.4351272E+01  2.8527439E+05              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.0000000E+00  7.7505703E-04  5.6471950E+02 -1.7828795E+02 -7.5645566E+01  2.9643351E+05              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.2000000E+00  4.6852247E-04  5.2785553E+02 -1.9065393E+02 -4.8014183E+01  3.1106342E+05              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.4000000E+00  2.2986546E-04  4.8900312E+02 -1.9792318E+02 -2.4678356E+01  3.3021935E+05              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.6000000E+00  5.0442182E-05  4.4910434E+02 -2.0095718E+02 -5.6616305E+00  3.5547083E+05              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  4.8000000E+00 -7.8444817E-05  4.0892856E+02 -2.0060460E+02  9.1874569E+00  3.8909981E+05              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  5.0000000E+00 -1.6529339E-04  3.6907824E+02 -1.9766927E+02  2.0165794E+01  4.3442397E+05              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  5.2000000E+00 -2.1815874E-04  3.3000056E+02 -1.9288469E+02  2.7679981E+01  1.0162979E+06              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  5.4000000E+00 -2.5803575E-04  2.9201710E+02 -1.8671682E+02  3.3998790E+01  1.0183812E+06              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  5.6000000E+00 -2.8644290E-04  2.5538212E+02 -1.7940298E+02  3.9139558E+01  1.0201646E+06              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  5.8000000E+00 -3.0483668E-04  2.2030271E+02 -1.7117498E+02  4.3140487E+01  1.0214515E+06              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.0000000E+00 -3.1460342E-04  1.8694029E+02 -1.6085661E+02  6.0043229E+01  1.0224992E+06              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.2000000E+00 -3.1705708E-04  1.5597229E+02 -1.4858548E+02  6.2668050E+01  1.0231699E+06              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.4000000E+00 -3.1341313E-04  1.2750491E+02 -1.3591137E+02  6.4073051E+01  1.0233752E+06              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.6000000E+00 -3.0478548E-04  1.0159547E+02 -1.2306640E+02  6.4376580E+01  1.0234956E+06              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  6.8000000E+00 -2.9218731E-04  7.8257121E+01 -1.1025896E+02  6.3697902E+01  1.0235132E+06              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.0000000E+00 -2.7653076E-04  5.7463631E+01 -9.7673060E+01  6.2161059E+01  1.0235335E+06              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.2000000E+00 -2.5862851E-04  3.9154338E+01 -8.5467771E+01  5.9891832E+01  1.0235442E+06              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.4000000E+00 -2.3919612E-04  2.3239188E+01 -7.3777093E+01  5.7014946E+01  1.0235442E+06              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.6000000E+00 -2.1885554E-04  9.6037274E+00 -6.2710433E+01  5.3651652E+01  1.0235442E+06              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  7.8000000E+00 -1.9813965E-04 -1.8860421E+00 -5.2353501E+01  4.9917676E+01  1.0235442E+06              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.0000000E+00 -1.7749746E-04 -1.1379031E+01 -4.2769579E+01  4.5921545E+01  1.0235442E+06              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.2000000E+00 -1.5729997E-04 -1.9034713E+01 -3.4001096E+01  4.1763279E+01  1.0235442E+06              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.4000000E+00 -1.3784635E-04 -2.5019121E+01 -2.6071426E+01  3.7533422E+01  1.0235442E+06              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.6000000E+00 -1.1937048E-04 -2.9501213E+01 -1.8986842E+01  3.3312417E+01  1.0235442E+06              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  8.8000000E+00 -1.0204751E-04 -3.2649656E+01 -1.2738574E+01  2.9170269E+01  1.0235442E+06              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.0000000E+00 -8.6000480E-05 -3.4630013E+01 -7.3048992E+00  2.5166475E+01  1.0235442E+06              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.2000000E+00 -7.1306792E-05 -3.5602357E+01 -2.6532317E+00  2.1350199E+01  1.0235442E+06              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.4000000E+00 -5.8004441E-05 -3.5719301E+01  1.2578514E+00  1.7760632E+01  1.0235442E+06              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.6000000E+00 -4.6097996E-05 -3.5124425E+01  4.4766672E+00  1.4427526E+01  1.0235442E+06              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  9.8000000E+00 -3.5564210E-05 -3.3951075E+01  7.0566056E+00  1.1371858E+01  1.0235442E+06              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0000000E+01 -2.6357228E-05 -3.2321523E+01  9.0544498E+00  8.6065846E+00  1.0235442E+06              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0200000E+01 -1.8413368E-05 -3.0346446E+01  1.0528856E+01  6.1374748E+00  1.0235442E+06              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0400000E+01 -1.1655444E-05 -2.8124683E+01  1.1539001E+01  3.9639742E+00  1.0235442E+06              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0600000E+01 -5.9966293E-06 -2.5743262E+01  1.2143407E+01  2.0800894E+00  1.0235442E+06              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.0800000E+01 -1.3438588E-06 -2.3277632E+01  1.2398942E+01  4.7526435E-01  1.0235442E+06              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1000000E+01  2.3992243E-06 -2.0792081E+01  1.2359992E+01 -8.6476792E-01  1.0235442E+06              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1200000E+01  5.3297551E-06 -1.8340308E+01  1.2077798E+01 -1.9571737E+00  1.0235442E+06              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1400000E+01  7.5435485E-06 -1.5966106E+01  1.1599955E+01 -2.8212602E+00  1.0235442E+06              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1600000E+01  9.1333883E-06 -1.3704130E+01  1.0970051E+01 -3.4777788E+00  1.0235442E+06              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.1800000E+01  1.0187672E-05 -1.1580730E+01  1.0227443E+01 -3.9482975E+00  1.0235442E+06              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2000000E+01  1.0789382E-05 -9.6148091E+00  9.4071486E+00 -4.2546460E+00  1.0235442E+06              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2200000E+01  1.1015346E-05 -7.8186983E+00  8.5398404E+00 -4.4184360E+00  1.0235442E+06              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2400000E+01  1.0935757E-05 -6.1990193E+00  7.6519312E+00 -4.4606558E+00  1.0235442E+06              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2600000E+01  1.0613910E-05 -4.7575243E+00  6.7657318E+00 -4.4013380E+00  1.0235442E+06              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.2800000E+01  1.0106140E-05 -3.4918970E+00  5.8996683E+00 -4.2592974E+00  1.0235442E+06              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3000000E+01  9.4619069E-06 -2.3965050E+00  5.0685453E+00 -4.0519331E+00  1.0235442E+06              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3200000E+01  8.7240186E-06 -1.4630967E+00  4.2838428E+00 -3.7950913E+00  1.0235442E+06              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3400000E+01  7.9289527E-06 -6.8143494E-01  3.5540354E+00 -3.5029830E+00  1.0235442E+06              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3600000E+01  7.1072563E-06 -3.9865829E-02  2.8849223E+00 -3.1881477E+00  1.0235442E+06              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.3800000E+01  6.2840020E-06  4.7417893E-01  2.2799615E+00 -2.8614608E+00  1.0235442E+06              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4000000E+01  5.4792785E-06  8.7374673E-01  1.7405980E+00 -2.5321743E+00  1.0235442E+06              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4200000E+01  4.7087010E-06  1.1719934E+00  1.2665818E+00 -2.2079874E+00  1.0235442E+06              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4400000E+01  3.9839249E-06  1.3818748E+00  8.5626915E-01 -1.8951390E+00  1.0235442E+06              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4600000E+01  3.3131523E-06  1.5158966E+00  5.0690345E-01 -1.5985180E+00  1.0235442E+06              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.4800000E+01  2.7016207E-06  1.5859185E+00  2.1487311E-01 -1.3217854E+00  1.0235442E+06              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.5000000E+01  2.1520667E-06  1.6030070E+00 -2.4055783E-02 -1.0675036E+00  1.0235442E+06              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.5200000E+01  1.6651581E-06  1.5773326E+00 -2.1453303E-01 -8.3726889E-01  1.0235442E+06              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.5400000E+01  1.2398914E-06  1.5181059E+00 -3.6144434E-01 -6.3184427E-01  1.0235442E+06              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.5600000E+01  8.7395213E-07  1.4335461E+00 -4.6975760E-01 -4.5128831E-01  1.0235442E+06              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.5800000E+01  5.6403571E-07  1.3308787E+00 -5.4439433E-01 -2.9507893E-01  1.0235442E+06              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.6000000E+01  3.0612989E-07  1.2163562E+00 -5.9012516E-01 -1.6222939E-01  1.0235442E+06              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.6200000E+01  9.5759134E-08  1.0952969E+00 -6.1148765E-01 -5.1395504E-02  1.0235442E+06              Line 10( 82) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.6400000E+01 -7.1807529E-08  9.7213907E-01 -6.1272448E-01  3.9027138E-02  1.0235442E+06              Line 10( 83) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.6600000E+01 -2.0138310E-07  8.5050429E-01 -5.9774013E-01  1.1081638E-01  1.0235442E+06              Line 10( 84) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.6800000E+01 -2.9772105E-07  7.3326893E-01 -5.7007375E-01  1.6584744E-01  1.0235442E+06              Line 10( 85) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.7000000E+01 -3.6540293E-07  6.2263881E-01 -5.3288626E-01  2.0602750E-01  1.0235442E+06              Line 10( 86) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.7200000E+01 -4.0875215E-07  5.2022546E-01 -4.8895944E-01  2.3324071E-01  1.0235442E+06              Line 10( 87) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.7400000E+01 -4.3177102E-07  4.2712141E-01 -4.4070506E-01  2.4930306E-01  1.0235442E+06              Line 10( 88) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.7600000E+01 -4.3809802E-07  3.4397278E-01 -3.9018210E-01  2.5592655E-01  1.0235442E+06              Line 10( 89) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.7800000E+01 -4.3098261E-07  2.7104778E-01 -3.3912025E-01  2.5469196E-01  1.0235442E+06              Line 10( 90) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.8000000E+01 -4.1327467E-07  2.0829986E-01 -2.8894812E-01  2.4702934E-01  1.0235442E+06              Line 10( 91) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.8200000E+01 -3.8742641E-07  1.5542498E-01 -2.4082462E-01  2.3420564E-01  1.0235442E+06              Line 10( 92) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.8400000E+01 -3.5550414E-07  1.1191224E-01 -1.9567221E-01  2.1731843E-01  1.0235442E+06              Line 10( 93) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.8600000E+01 -3.1920836E-07  7.7087872E-02 -1.5421085E-01  1.9729518E-01  1.0235442E+06              Line 10( 94) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.8800000E+01 -2.7990000E-07  5.0152297E-02 -1.1699160E-01  1.7489732E-01  1.0235442E+06              Line 10( 95) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.9000000E+01 -2.3863168E-07  3.0210655E-02 -8.4429022E-02  1.5072847E-01  1.0235442E+06              Line 10( 96) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.9200000E+01 -1.9618274E-07  1.6296971E-02 -5.6831545E-02  1.2524629E-01  1.0235442E+06              Line 10( 97) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.9400000E+01 -1.5309692E-07  7.3925023E-03 -3.4429157E-02  9.8777590E-02  1.0235442E+06              Line 10( 98) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.9600000E+01 -1.0972219E-07  2.4388481E-03 -1.7397769E-02  7.1536288E-02  1.0235442E+06              Line 10( 99) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  1.9800000E+01 -6.6252160E-08  3.4655002E-04 -5.8797361E-03  4.3644039E-02  1.0235442E+06              Line 10(100) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  2.0000000E+01 -2.2768583E-08  0.0000000E+00  0.0000000E+00  1.5153322E-02  1.0235442E+06              Line 10(101) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  3.0000000E+02  1.2812697E-02  4.9982123E+02  3.0000000E+02 -4.4845978E-03                             Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), Rotation(rad)
  3.9733019E+02  2.5000000E-02  6.9375192E+02  3.9733019E+02 -8.5456154E-03                             Line 13: TopV(kN) TopY(m), Max Moment(kN-m), Max Shear(kN), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
