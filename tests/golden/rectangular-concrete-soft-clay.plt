    3    1    0    0                                                                                    Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts
  127            1.0000000E+02  3.3574483E+03                                                           Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1
  5.6477164E+01  4.5181731E+07  1.2500000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  1.1296610E+02  4.5186440E+07  2.5000000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  1.6945239E+02  4.5187305E+07  3.7500000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  2.2593473E+02  4.5186946E+07  5.0000000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  2.8241180E+02  4.5185888E+07  6.2500000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  3.3887644E+02  4.5183526E+07  7.5000000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  3.9526508E+02  4.5173152E+07  8.7500000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  4.5151759E+02  4.5151759E+07  1.0000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  5.0760729E+02  4.5120648E+07  1.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  5.6351921E+02  4.5081537E+07  1.2500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  6.1924456E+02  4.5035968E+07  1.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  6.7477808E+02  4.4985205E+07  1.5000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  7.3011645E+02  4.4930243E+07  1.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  7.8525748E+02  4.4871856E+07  1.7500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  8.4019972E+02  4.4810651E+07  1.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  8.4019972E+02  4.2009986E+07  2.0000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  8.4019972E+02  3.9538810E+07  2.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  8.4019972E+02  3.7342210E+07  2.2500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  8.4019972E+02  3.5376830E+07  2.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  8.4019972E+02  3.3607989E+07  2.5000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  8.4019972E+02  3.2007608E+07  2.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  8.4019972E+02  3.0552717E+07  2.7500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  8.4019972E+02  2.9224338E+07  2.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  8.4019972E+02  2.8006657E+07  3.0000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  8.4019972E+02  2.6886391E+07  3.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  8.4019972E+02  2.5852299E+07  3.2500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  8.4019972E+02  2.4894806E+07  3.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  8.4019972E+02  2.4005706E+07  3.5000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  8.4516883E+02  2.3315002E+07  3.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  8.6121780E+02  2.2965808E+07  3.7500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  8.7708836E+02  2.2634538E+07  3.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  8.9292925E+02  2.2323231E+07  4.0000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  9.0860944E+02  2.2026895E+07  4.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  9.2427852E+02  2.1747730E+07  4.2500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  9.3979715E+02  2.1481078E+07  4.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  9.5529893E+02  2.1228865E+07  4.5000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  9.7071142E+02  2.0988355E+07  4.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  9.8606030E+02  2.0759164E+07  4.7500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  1.0013985E+03  2.0541508E+07  4.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  1.0318159E+03  2.0132993E+07  5.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  1.0620895E+03  1.9759805E+07  5.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  1.0922063E+03  1.9417000E+07  5.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  1.1221522E+03  1.9100463E+07  5.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  1.1520034E+03  1.8808218E+07  6.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  1.1817051E+03  1.8536550E+07  6.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  1.2113161E+03  1.8284017E+07  6.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  1.2408459E+03  1.8048668E+07  6.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  1.2702407E+03  1.7827940E+07  7.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  1.2995964E+03  1.7621647E+07  7.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  1.3288599E+03  1.7427671E+07  7.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  1.3580224E+03  1.7244729E+07  7.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  1.3871462E+03  1.7072568E+07  8.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  1.4162311E+03  1.6910222E+07  8.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  1.4451831E+03  1.6755746E+07  8.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  1.4740966E+03  1.6609539E+07  8.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  1.5029715E+03  1.6470920E+07  9.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  1.5318076E+03  1.6339281E+07  9.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  1.5605552E+03  1.6213560E+07  9.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  1.5892395E+03  1.6093565E+07  9.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  1.6178854E+03  1.5979116E+07  1.0125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  1.6464927E+03  1.5869810E+07  1.0375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  1.6750612E+03  1.5765282E+07  1.0625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  1.7035874E+03  1.5665172E+07  1.0875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  1.7320218E+03  1.5568735E+07  1.1125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  1.7604175E+03  1.5476198E+07  1.1375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  1.7887744E+03  1.5387307E+07  1.1625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  1.8170923E+03  1.5301830E+07  1.1875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  1.8453709E+03  1.5219553E+07  1.2125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  1.8736099E+03  1.5140282E+07  1.2375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  1.9018093E+03  1.5063836E+07  1.2625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  1.9299542E+03  1.4989935E+07  1.2875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  1.9580354E+03  1.4918365E+07  1.3125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  1.9860769E+03  1.4849173E+07  1.3375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  2.0140787E+03  1.4782229E+07  1.3625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  2.0420403E+03  1.4717408E+07  1.3875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  2.0699617E+03  1.4654596E+07  1.4125000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  2.0978425E+03  1.4593687E+07  1.4375000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  2.1256825E+03  1.4534581E+07  1.4625000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  2.1534815E+03  1.4477187E+07  1.4875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  2.2642446E+03  1.4262958E+07  1.5875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  2.3742674E+03  1.4069733E+07  1.6875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  2.4836077E+03  1.3894309E+07  1.7875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  2.5922482E+03  1.3733765E+07  1.8875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  2.7001704E+03  1.3585763E+07  1.9875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  2.7966928E+03  1.3397331E+07  2.0875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  2.8443711E+03  1.3002839E+07  2.1875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  2.8676439E+03  1.2536148E+07  2.2875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  2.8900842E+03  1.2105065E+07  2.3875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  2.9121828E+03  1.1707268E+07  2.4875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  2.9340540E+03  1.1339339E+07  2.5875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  2.9553869E+03  1.0996789E+07  2.6875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  2.9765500E+03  1.0678206E+07  2.7875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  2.9975369E+03  1.0381080E+07  2.8875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  3.0180150E+03  1.0102142E+07  2.9875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  3.0383220E+03  9.8407189E+06  3.0875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  3.0584542E+03  9.5951503E+06  3.1875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  3.0784054E+03  9.3639708E+06  3.2875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  3.0979259E+03  9.1451688E+06  3.3875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  3.1172698E+03  8.9384081E+06  3.4875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  3.1364331E+03  8.7426708E+06  3.5875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  3.1554119E+03  8.5570493E+06  3.6875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  3.1742020E+03  8.3807314E+06  3.7875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  3.1927057E+03  8.2127477E+06  3.8875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  3.2109445E+03  8.0525253E+06  3.9875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  3.2289908E+03  7.8996716E+06  4.0875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  3.2468399E+03  7.7536476E+06  4.1875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  3.2644872E+03  7.6139643E+06  4.2875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  3.2809921E+03  7.4780446E+06  4.3875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  3.2960688E+03  7.3450000E+06  4.4875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  3.3091123E+03  7.2133238E+06  4.5875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  3.3191380E+03  7.0808277E+06  4.6875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  3.3272643E+03  6.9498992E+06  4.7875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  3.3331911E+03  6.8198282E+06  4.8875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  3.3368426E+03  6.6904113E+06  4.9875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  3.3395712E+03  6.5642676E+06  5.0875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  3.3412882E+03  6.4410375E+06  5.1875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  3.3429116E+03  6.3222915E+06  5.2875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  3.3441947E+03  6.2073220E+06  5.3875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  3.3453837E+03  6.0963712E+06  5.4875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  3.3514942E+03  5.5055346E+06  6.0875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  3.3549867E+03  5.0168025E+06  6.6875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  3.3570788E+03  4.6066262E+06  7.2875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  3.3579289E+03  4.2572791E+06  7.8875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  3.3582724E+03  3.9567274E+06  8.4875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  3.3582724E+03  3.6954854E+06  9.0875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  3.3582724E+03  3.4666038E+06  9.6875000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  3.3582724E+03  3.2644203E+06  1.0287500E-03                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
    0                                                                                                   Line 6 : number of output p-y curves
    2  101    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  6.9774872E-01 -2.1771614E-07  1.5000000E+04 -8.6124649E+01  4.5181731E+10              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+00  6.7019751E-01  7.3762965E+04  1.4573460E+04 -9.1600169E+01  4.5181731E+10              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.6000000E+00  6.4268392E-01  1.4541170E+05  1.4121081E+04 -9.6891348E+01  4.5187019E+10              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  6.1524447E-01  2.1482064E+05  1.3643768E+04 -1.0198915E+02  4.5187002E+10              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9200000E+01  5.8791456E-01  2.8186881E+05  1.3142472E+04 -1.0688416E+02  4.5185896E+10              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+01  5.6072837E-01  3.4643998E+05  1.2618190E+04 -1.1156650E+02  4.5181938E+10              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  5.3371884E-01  4.0842300E+05  1.2071969E+04 -1.1602580E+02  4.5167618E+10              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3600000E+01  5.0691764E-01  4.6771195E+05  1.1504904E+04 -1.2025103E+02  4.5142006E+10              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8400000E+01  4.8035517E-01  5.2420645E+05  1.0918149E+04 -1.2423043E+02  4.5108159E+10              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  4.5406044E-01  5.7781190E+05  1.0312912E+04 -1.2795135E+02  4.5069002E+10              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+01  4.2806110E-01  6.2843982E+05  9.6904690E+03 -1.3140008E+02  4.5026935E+10              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2800000E+01  4.0238333E-01  6.7600811E+05  9.0521608E+03 -1.3456164E+02  4.4983885E+10              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  3.7705179E-01  7.2044149E+05  8.3994061E+03 -1.3741949E+02  4.4939235E+10              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2400000E+01  3.5208963E-01  7.6167178E+05  7.7337070E+03 -1.3995516E+02  4.4895778E+10              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7200000E+01  3.2751834E-01  7.9963842E+05  7.0566597E+03 -1.4214786E+02  4.4855008E+10              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  3.0335779E-01  8.3428890E+05  6.3699676E+03 -1.4397387E+02  4.4816843E+10              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.6800000E+01  2.7962615E-01  8.6557933E+05  5.6754565E+03 -1.4540576E+02  2.2872641E+10              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.1600000E+01  2.5676642E-01  8.9343242E+05  4.9749004E+03 -1.4649259E+02  2.2313487E+10              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  2.3482920E-01  9.1781807E+05  4.2699708E+03 -1.4722810E+02  2.1860869E+10              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.1200000E+01  2.1385932E-01  9.3871485E+05  3.5623671E+03 -1.4760676E+02  2.1499232E+10              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.6000000E+01  1.9389542E-01  9.5611017E+05  2.8538137E+03 -1.4762383E+02  2.1215928E+10              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  1.7496983E-01  9.7000041E+05  2.1460554E+03 -1.4727548E+02  2.0999221E+10              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0560000E+02  1.5710852E-01  9.8039099E+05  1.4408528E+03 -1.4655894E+02  2.0842460E+10              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1040000E+02  1.4033096E-01  9.8729648E+05  7.3997675E+02 -1.4547274E+02  2.0741261E+10              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  1.2465012E-01  9.9074061E+05  4.5201662E+01 -1.4401688E+02  2.0691610E+10              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+02  1.1007246E-01  9.9075627E+05 -6.4170264E+02 -1.4219324E+02  2.0691391E+10              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2480000E+02  9.6598021E-02  9.8738547E+05 -1.3189809E+03 -1.4000602E+02  2.0739986E+10              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  8.4220463E-02  9.8067925E+05 -1.9849049E+03 -1.3746232E+02  2.0838214E+10              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3440000E+02  7.2927204E-02  9.7069747E+05 -2.6377897E+03 -1.3457299E+02  2.0988660E+10              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3920000E+02  6.2699514E-02  9.5750857E+05 -3.2707303E+03 -1.2915228E+02  2.1193671E+10              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  5.3512748E-02  9.4123990E+05 -3.8757698E+03 -1.2294752E+02  2.1457112E+10              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4880000E+02  4.5336658E-02  9.2203746E+05 -4.4510489E+03 -1.1675211E+02  2.1786773E+10              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5360000E+02  3.8135642E-02  9.0004755E+05 -4.9967012E+03 -1.1060302E+02  2.2186585E+10              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  3.1869295E-02  8.7541587E+05 -5.5130642E+03 -1.0454822E+02  2.2668598E+10              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6320000E+02  2.6492706E-02  8.4828642E+05 -6.0007402E+03 -9.8650142E+01  2.3249219E+10              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6800000E+02  2.1956770E-02  8.1880001E+05 -6.4606773E+03 -9.2990285E+01  4.4833500E+10              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  1.7841616E-02  7.8712903E+05 -6.8928434E+03 -8.7078922E+01  4.4869634E+10              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7760000E+02  1.4130644E-02  7.5341133E+05 -7.2958684E+03 -8.0848161E+01  4.4904522E+10              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8240000E+02  1.0806238E-02  7.1779223E+05 -7.6679617E+03 -7.4190721E+01  4.4941744E+10              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02  7.8498184E-03  6.8042698E+05 -8.0066363E+03 -6.6923723E+01  4.4979185E+10              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9200000E+02  5.2419385E-03  6.4148495E+05 -8.3081269E+03 -5.8697353E+01  4.5014575E+10              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9680000E+02  2.9623926E-03  6.0115770E+05 -8.5658684E+03 -4.8694912E+01  4.5049827E+10              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02  9.9029900E-04  5.5967778E+05 -8.7641124E+03 -3.3906770E+01  4.5083976E+10              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0640000E+02 -6.9577334E-04  5.1738804E+05 -8.7728602E+03  3.0261862E+01  4.5113195E+10              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1120000E+02 -2.1176077E-03  4.7576911E+05 -8.5946414E+03  4.3995959E+01  4.5137405E+10              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02 -3.2965898E-03  4.3513957E+05 -8.3662630E+03  5.1161706E+01  4.5157417E+10              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2080000E+02 -4.2535571E-03  3.9566658E+05 -8.1093482E+03  5.5886138E+01  4.5172980E+10              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2560000E+02 -5.0087188E-03  3.5746104E+05 -7.8331081E+03  5.9213883E+01  4.5179746E+10              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02 -5.5815886E-03  3.2060155E+05 -7.5431624E+03  6.1596825E+01  4.5184199E+10              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3520000E+02 -5.9909796E-03  2.8514490E+05 -7.2434608E+03  6.3278846E+01  4.5185752E+10              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+02 -6.2549766E-03  2.5113166E+05 -6.9214511E+03  7.0891886E+01  4.5186415E+10              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02 -6.3909246E-03  2.1873897E+05 -6.5538399E+03  8.2279437E+01  4.5186982E+10              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4960000E+02 -6.4153416E-03  1.8823084E+05 -6.1573382E+03  8.2929588E+01  4.5187162E+10              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5440000E+02 -6.3437837E-03  1.5962381E+05 -5.7587146E+03  8.3163586E+01  4.5187199E+10              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02 -6.1908370E-03  1.3292473E+05 -5.3598527E+03  8.3028897E+01  4.5186830E+10              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6400000E+02 -5.9701142E-03  1.0813185E+05 -4.9624325E+03  8.2562819E+01  4.5186230E+10              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6880000E+02 -5.6942560E-03  8.5235715E+04 -4.5679729E+03  8.1795380E+01  4.5184908E+10              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02 -5.3749358E-03  6.4219796E+04 -4.1778610E+03  8.0751243E+01  4.5182866E+10              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7840000E+02 -5.0228681E-03  4.5061111E+04 -3.7933755E+03  7.9451020E+01  4.5181731E+10              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8320000E+02 -4.6478219E-03  2.7730679E+04 -3.4157038E+03  7.7912196E+01  4.5181731E+10              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -4.2586347E-03  1.2193931E+04 -3.0459551E+03  7.6149781E+01  4.5181731E+10              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9280000E+02 -3.8632293E-03 -1.5889485E+03 -2.6851713E+03  7.4176783E+01  4.5181731E+10              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9760000E+02 -3.4686342E-03 -1.3662714E+04 -2.3343361E+03  7.2004540E+01  4.5181731E+10              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02 -3.0810062E-03 -2.4076798E+04 -1.9943821E+03  6.9642964E+01  4.5181731E+10              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0720000E+02 -2.7056560E-03 -3.2885080E+04 -1.6661974E+03  6.7100676E+01  4.5181731E+10              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1200000E+02 -2.3470753E-03 -4.0145686E+04 -1.3506316E+03  6.4385071E+01  4.5181731E+10              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -2.0089664E-03 -4.5920813E+04 -1.0485020E+03  6.1502280E+01  4.5181731E+10              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2160000E+02 -1.6942745E-03 -5.0276585E+04 -7.6059968E+02  5.8457004E+01  4.5181731E+10              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2640000E+02 -1.4052206E-03 -5.3282944E+04 -4.8769764E+02  5.5252182E+01  4.5181731E+10              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02 -1.1433378E-03 -5.5013576E+04 -2.3056037E+02  5.1888349E+01  4.5181731E+10              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3600000E+02 -9.0950875E-04 -5.5545895E+04  1.0041706E+01  4.8362514E+01  4.5181731E+10              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4080000E+02 -7.0400477E-04 -5.4961109E+04  2.3331034E+02  4.4666084E+01  4.5181731E+10              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02 -5.2652769E-04 -5.3344414E+04  4.3838313E+02  4.0780911E+01  4.5181731E+10              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5040000E+02 -3.7625309E-04 -5.0785406E+04  6.2426804E+02  3.6671136E+01  4.5181731E+10              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5520000E+02 -2.5187604E-04 -4.7378906E+04  7.8971339E+02  3.2264424E+01  4.5181731E+10              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -1.5165941E-04 -4.3226617E+04  9.3290965E+02  2.7400686E+01  4.5181731E+10              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6480000E+02 -7.3485792E-05 -3.8440812E+04  1.0506141E+03  2.1642848E+01  4.5181731E+10              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6960000E+02 -1.4914704E-05 -3.3154396E+04  1.1332381E+03  1.2783803E+01  4.5181731E+10              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02  2.6749611E-05 -2.7571750E+04  1.1263893E+03 -1.5637465E+01  4.5181731E+10              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7920000E+02  5.4353971E-05 -2.2347985E+04  1.0410671E+03 -1.9913465E+01  4.5181731E+10              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8400000E+02  7.0562185E-05 -1.7581887E+04  9.4085000E+02 -2.1843650E+01  4.5181731E+10              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02  7.7804681E-05 -1.3318170E+04  8.3396510E+02 -2.2691724E+01  4.5181731E+10              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9360000E+02  7.8255701E-05 -9.5765913E+03  7.2463878E+02 -2.2860910E+01  4.5181731E+10              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9840000E+02  7.3823229E-05 -6.3612396E+03  6.1566697E+02 -2.2544010E+01  4.5181731E+10              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02  6.6146901E-05 -3.6649775E+03  5.0911501E+02 -2.1852639E+01  4.5181731E+10              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0800000E+02  5.6601653E-05 -1.4720133E+03  4.0660640E+02 -2.0859283E+01  4.5181731E+10              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1280000E+02  4.6305766E-05  2.4042809E+02  3.0946917E+02 -1.9614566E+01  4.5181731E+10              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02  3.6132483E-05  1.5009376E+03  2.1882193E+02 -1.8155114E+01  4.5181731E+10              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2240000E+02  2.6724588E-05  2.3430768E+03  1.3563374E+02 -1.6506635E+01  4.5181731E+10              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2720000E+02  1.8511524E-05  2.8047836E+03  6.0778665E+01 -1.4682979E+01  4.5181731E+10              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02  1.1728733E-05  2.9280516E+03 -4.8879583E+00 -1.2678114E+01  4.5181731E+10              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3680000E+02  6.4390741E-06  2.7590664E+03 -6.0362649E+01 -1.0436341E+01  4.5181731E+10              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4160000E+02  2.5563754E-06  2.3494874E+03 -9.1545168E+01 -2.5563754E+00  4.5181731E+10              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02 -1.2822422E-07  1.8808896E+03 -9.7372731E+01  1.2822422E-01  4.5181731E+10              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5120000E+02 -1.8536819E-06  1.4151502E+03 -9.2616156E+01  1.8536819E+00  4.5181731E+10              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5600000E+02 -2.8574970E-06  9.9204740E+02 -8.1309326E+01  2.8574970E+00  4.5181731E+10              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02 -3.3554269E-06  6.3473079E+02 -6.6398309E+01  3.3554269E+00  4.5181731E+10              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6560000E+02 -3.5296817E-06  3.5469085E+02 -4.9874048E+01  3.5296817E+00  4.5181731E+10              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7040000E+02 -3.5230653E-06  1.5595669E+02 -3.2947455E+01  3.5230653E+00  4.5181731E+10              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02 -3.4369203E-06  3.8386003E+01 -1.6243490E+01  3.4369203E+00  4.5181731E+10              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+02 -3.3312006E-06  0.0000000E+00  0.0000000E+00  3.3312006E+00  4.5181731E+10              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  1.4551303E-01 -9.8314925E+05  1.5000000E+04 -5.1075225E+01  2.0800848E+10              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+00  1.4496854E-01 -9.1168319E+05  1.4745448E+04 -5.4988082E+01  2.0800848E+10              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.6000000E+00  1.4341423E-01 -8.4138307E+05  1.4472425E+04 -5.8771342E+01  4.3080723E+10              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  1.4140993E-01 -7.7239204E+05  1.4181432E+04 -6.2475948E+01  4.4884686E+10              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9200000E+01  1.3900916E-01 -7.0480081E+05  1.3872861E+04 -6.6095276E+01  4.4954265E+10              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+01  1.3624716E-01 -6.3869630E+05  1.3547143E+04 -6.9620759E+01  4.5017138E+10              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  1.3315827E-01 -5.7416316E+05  1.3204747E+04 -7.3044195E+01  4.5072113E+10              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3600000E+01  1.2977588E-01 -5.1128360E+05  1.2846182E+04 -7.6357716E+01  4.5117786E+10              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8400000E+01  1.2613239E-01 -4.5013722E+05  1.2471995E+04 -7.9553756E+01  4.5152209E+10              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  1.2225922E-01 -3.9080079E+05  1.2082765E+04 -8.2625020E+01  4.5173859E+10              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+01  1.1818672E-01 -3.3334810E+05  1.1679111E+04 -8.5564468E+01  4.5183720E+10              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2800000E+01  1.1394424E-01 -2.7784983E+05  1.1261679E+04 -8.8365295E+01  4.5185957E+10              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  1.0956009E-01 -2.2437332E+05  1.0831152E+04 -9.1020924E+01  4.5186954E+10              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2400000E+01  1.0506154E-01 -1.7298250E+05  1.0388242E+04 -9.3524999E+01  4.5187276E+10              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7200000E+01  1.0047478E-01 -1.2373767E+05  9.9336908E+03 -9.5871375E+01  4.5186667E+10              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  9.5824937E-02 -7.6695404E+04  9.4682697E+03 -9.8054109E+01  4.5184216E+10              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.6800000E+01  9.1135983E-02 -3.1908397E+04  8.9927779E+03 -1.0006745E+02  4.5181731E+10              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.1600000E+01  8.6430757E-02  1.0574682E+04  8.5080420E+03 -1.0190585E+02  4.5181731E+10              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  8.1730924E-02  5.0709312E+04  8.0149145E+03 -1.0356391E+02  4.5181731E+10              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.1200000E+01  7.7056950E-02  8.8455243E+04  7.5142737E+03 -1.0503644E+02  4.5185134E+10              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.6000000E+01  7.2428079E-02  1.2377662E+05  7.0070221E+03 -1.0631839E+02  4.5186666E+10              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  6.7862319E-02  1.5664212E+05  6.4940863E+03 -1.0740487E+02  4.5187163E+10              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0560000E+02  6.3376429E-02  1.8702502E+05  5.9764158E+03 -1.0829115E+02  4.5187170E+10              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1040000E+02  5.8985898E-02  2.1490335E+05  5.4549827E+03 -1.0897264E+02  4.5187002E+10              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  5.4704943E-02  2.4026000E+05  4.9307808E+03 -1.0944483E+02  4.5186631E+10              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+02  5.0546493E-02  2.6308279E+05  4.4048251E+03 -1.0970338E+02  4.5186199E+10              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2480000E+02  4.6522186E-02  2.8336460E+05  3.8781515E+03 -1.0974397E+02  4.5185841E+10              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  4.2642365E-02  3.0110345E+05  3.3518163E+03 -1.0956234E+02  4.5185009E+10              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3440000E+02  3.8916078E-02  3.1630264E+05  2.8268965E+03 -1.0915425E+02  4.5184370E+10              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3920000E+02  3.5351077E-02  3.2897079E+05  2.3088541E+03 -1.0669673E+02  4.5183882E+10              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  3.1953823E-02  3.3916387E+05  1.8043032E+03 -1.0353280E+02  4.5183469E+10              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4880000E+02  2.8729517E-02  3.4695426E+05  1.3151451E+03 -1.0028309E+02  4.5181837E+10              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5360000E+02  2.5682136E-02  3.5241643E+05  8.4179111E+02 -9.6947739E+01  4.5180735E+10              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  2.2814470E-02  3.5562696E+05  3.8465312E+02 -9.3526422E+01  4.5180104E+10              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6320000E+02  2.0128160E-02  3.5666450E+05 -5.5853963E+01 -9.0018196E+01  4.5179902E+10              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6800000E+02  1.7623734E-02  3.5560983E+05 -4.7930881E+02 -8.6421324E+01  4.5180107E+10              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  1.5300655E-02  3.5254588E+05 -8.8527922E+02 -8.2733016E+01  4.5180709E+10              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7760000E+02  1.3157358E-02  3.4755779E+05 -1.2733162E+03 -7.8949053E+01  4.5181712E+10              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8240000E+02  1.1191295E-02  3.4073298E+05 -1.6429457E+03 -7.5063233E+01  4.5183132E+10              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02  9.3989793E-03  3.3216135E+05 -1.9936571E+03 -7.1066534E+01  4.5183765E+10              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9200000E+02  7.7760389E-03  3.2193540E+05 -2.3248867E+03 -6.6945808E+01  4.5184148E+10              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9680000E+02  6.3172577E-03  3.1015061E+05 -2.6359926E+03 -6.2681637E+01  4.5184620E+10              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02  5.0166248E-03  2.9690581E+05 -2.9262157E+03 -5.8244642E+01  4.5185196E+10              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0640000E+02  3.8673846E-03  2.8230392E+05 -3.1946158E+03 -5.3588723E+01  4.5185889E+10              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1120000E+02  2.8620894E-03  2.6645296E+05 -3.4399587E+03 -4.8637502E+01  4.5186141E+10              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  1.9926562E-03  2.4946779E+05 -3.6604975E+03 -4.3253661E+01  4.5186447E+10              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2080000E+02  1.2504234E-03  2.3147335E+05 -3.8534793E+03 -3.7155449E+01  4.5186820E+10              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2560000E+02  6.2621497E-04  2.1261104E+05 -4.0137012E+03 -2.9603677E+01  4.5187014E+10              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02  1.1041288E-04  1.9305582E+05 -4.1246987E+03 -1.6645270E+01  4.5187130E+10              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3520000E+02 -3.0695397E-04  1.7310725E+05 -4.1082270E+03  2.3508483E+01  4.5187275E+10              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+02 -6.3605723E-04  1.5369148E+05 -3.9723843E+03  3.3092634E+01  4.5187128E+10              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02 -8.8679632E-04  1.3503034E+05 -3.7907229E+03  4.2599638E+01  4.5186864E+10              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4960000E+02 -1.0686858E-03  1.1734381E+05 -3.5789660E+03  4.5632385E+01  4.5186537E+10              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5440000E+02 -1.1907432E-03  1.0070266E+05 -3.3551648E+03  4.7618137E+01  4.5185867E+10              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02 -1.2614530E-03  8.5153502E+04 -3.1236183E+03  4.8859573E+01  4.5184902E+10              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6400000E+02 -1.2887426E-03  7.0725725E+04 -2.8874864E+03  4.9528699E+01  4.5183628E+10              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6880000E+02 -1.2799678E-03  5.7435484E+04 -2.6492543E+03  4.9734666E+01  4.5181888E+10              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02 -1.2419044E-03  4.5288200E+04 -2.4109659E+03  4.9552175E+01  4.5181731E+10              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7840000E+02 -1.1807467E-03  3.4280289E+04 -2.1743560E+03  4.9035277E+01  4.5181731E+10              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8320000E+02 -1.1021081E-03  2.4400402E+04 -1.9409319E+03  4.8224774E+01  4.5181731E+10              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -1.0110267E-03  1.5630370E+04 -1.7120264E+03  4.7152521E+01  4.5181731E+10              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9280000E+02 -9.1197478E-04  7.9459354E+03 -1.4888346E+03  4.5844072E+01  4.5181731E+10              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9760000E+02 -8.0887090E-04  1.3173427E+03 -1.2724400E+03  4.4320355E+01  4.5181731E+10              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02 -7.0509526E-04 -4.2901762E+03 -1.0638340E+03  4.2598779E+01  4.5181731E+10              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0720000E+02 -6.0350735E-04 -8.9160004E+03 -8.6393154E+02  4.0693929E+01  4.5181731E+10              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1200000E+02 -5.0646607E-04 -1.2603782E+04 -6.7358295E+02  3.8617981E+01  4.5181731E+10              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -4.1585197E-04 -1.5401162E+04 -4.9358580E+02  3.6380833E+01  4.5181731E+10              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2160000E+02 -3.3309155E-04 -1.7359543E+04 -3.2469594E+02  3.3989943E+01  4.5181731E+10              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2640000E+02 -2.5918347E-04 -1.8533910E+04 -1.6764082E+02  3.1449692E+01  4.5181731E+10              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02 -1.9472658E-04 -1.8982731E+04 -2.3137734E+01  2.8759927E+01  4.5181731E+10              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3600000E+02 -1.3994975E-04 -1.8767956E+04  1.0807676E+02  2.5912777E+01  4.5181731E+10              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4080000E+02 -9.4743469E-05 -1.7955193E+04  2.2519230E+02  2.2885365E+01  4.5181731E+10              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02 -5.8693269E-05 -1.6614235E+04  3.2720758E+02  1.9621004E+01  4.5181731E+10              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5040000E+02 -3.1115343E-05 -1.4820363E+04  4.1262341E+02  1.5968925E+01  4.5181731E+10              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5520000E+02 -1.1094922E-05 -1.2657810E+04  4.7826696E+02  1.1382555E+01  4.5181731E+10              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02  2.4707680E-06 -1.0232359E+04  4.9965525E+02 -2.4707680E+00  4.5181731E+10              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6480000E+02  1.0818562E-05 -7.8633114E+03  4.6630589E+02 -1.1424800E+01  4.5181731E+10              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6960000E+02  1.5156534E-05 -5.7570906E+03  4.0805800E+02 -1.2845154E+01  4.5181731E+10              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02  1.6558732E-05 -3.9465286E+03  3.4533578E+02 -1.3289106E+01  4.5181731E+10              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7920000E+02  1.5948435E-05 -2.4419464E+03  2.8182485E+02 -1.3173779E+01  4.5181731E+10              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8400000E+02  1.4092890E-05 -1.2407634E+03  2.1978775E+02 -1.2675016E+01  4.5181731E+10              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02  1.1604629E-05 -3.3154963E+02  1.6083559E+02 -1.1888383E+01  4.5181731E+10              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9360000E+02  8.9472982E-06  3.0377276E+02  1.0620727E+02 -1.0873417E+01  4.5181731E+10              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9840000E+02  6.4448730E-06  6.8855613E+02  5.6900978E+01 -9.6708711E+00  4.5181731E+10              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02  4.2935706E-06  8.5048752E+02  1.3742295E+01 -8.3119132E+00  4.5181731E+10              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0800000E+02  2.5759662E-06  8.2086905E+02 -1.2388616E+01 -2.5759662E+00  4.5181731E+10              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1280000E+02  1.2769564E-06  7.3185847E+02 -2.1635630E+01 -1.2769564E+00  4.5181731E+10              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02  3.5115091E-07  6.1338948E+02 -2.5543088E+01 -3.5115091E-01  4.5181731E+10              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2240000E+02 -2.6186237E-07  4.8679871E+02 -2.5757380E+01  2.6186237E-01  4.5181731E+10              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2720000E+02 -6.2663721E-07  3.6621641E+02 -2.3624981E+01  6.2663721E-01  4.5181731E+10              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -8.0466343E-07  2.6005317E+02 -2.0189860E+01  8.0466343E-01  4.5181731E+10              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3680000E+02 -8.5007798E-07  1.7241610E+02 -1.6218480E+01  8.5007798E-01  4.5181731E+10              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4160000E+02 -8.0757055E-07  1.0435605E+02 -1.2240124E+01  8.0757055E-01  4.5181731E+10              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02 -7.1184773E-07  5.4897093E+01 -8.5935199E+00  7.1184773E-01  4.5181731E+10              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5120000E+02 -5.8813065E-07  2.1836312E+01 -5.4735718E+00  5.8813065E-01  4.5181731E+10              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5600000E+02 -4.5327836E-07  2.3249467E+00 -2.9741902E+00  4.5327836E-01  4.5181731E+10              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02 -3.1724047E-07 -6.7430034E+00 -1.1249450E+00  3.1724047E-01  4.5181731E+10              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6560000E+02 -1.8464112E-07 -8.5013891E+00  7.9570825E-02  1.8464112E-01  4.5181731E+10              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7040000E+02 -5.6376977E-08 -6.0052098E+00  6.5801427E-01  5.6376977E-02  4.5181731E+10              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02  6.8824869E-08 -2.2097988E+00  6.2813933E-01 -6.8824869E-02  4.5181731E+10              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+02  1.9289985E-07  0.0000000E+00  0.0000000E+00 -1.9289985E-01  4.5181731E+10              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  1.5000000E+04  6.9774872E-01  9.9075627E+05  1.5000000E+04 -5.7398345E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  1.5000000E+04  1.4551303E-01 -9.8314925E+05  1.5000000E+04  2.3129646E-17                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
