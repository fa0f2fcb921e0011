    3    1    0    0                                                                                    Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts
   91            1.5000000E+02  9.6885679E+03                                                           Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1
  1.5172901E+02  7.3930634E+07  2.0523158E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  3.0345801E+02  7.3930634E+07  4.1046316E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  4.5518702E+02  7.3930634E+07  6.1569473E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  6.0691603E+02  7.3930634E+07  8.2092631E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  7.5864503E+02  7.3930634E+07  1.0261579E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  9.1037404E+02  7.3930634E+07  1.2313895E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  1.0621030E+03  7.3930634E+07  1.4366210E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  1.2138321E+03  7.3930634E+07  1.6418526E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  1.3655611E+03  7.3930634E+07  1.8470842E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  1.5172901E+03  7.3930634E+07  2.0523158E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  1.6690191E+03  7.3930634E+07  2.2575474E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  1.8207481E+03  7.3930634E+07  2.4627789E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  1.9724771E+03  7.3930634E+07  2.6680105E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  2.1242061E+03  7.3930634E+07  2.8732421E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  2.2759351E+03  7.3930634E+07  3.0784737E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  2.4276641E+03  7.3930634E+07  3.2837052E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  2.5793931E+03  7.3930634E+07  3.4889368E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  2.7311221E+03  7.3930634E+07  3.6941684E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  2.8828511E+03  7.3930634E+07  3.8994000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  3.0345801E+03  7.3930634E+07  4.1046316E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  3.1863091E+03  7.3930634E+07  4.3098631E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  3.3380381E+03  7.3930634E+07  4.5150947E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  3.4897672E+03  7.3930634E+07  4.7203263E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  3.6414962E+03  7.3930634E+07  4.9255579E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  3.7932252E+03  7.3930634E+07  5.1307894E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  3.9449542E+03  7.3930634E+07  5.3360210E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  4.0966832E+03  7.3930634E+07  5.5412526E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  4.2484122E+03  7.3930634E+07  5.7464842E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  4.4001412E+03  7.3930634E+07  5.9517158E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  4.5518702E+03  7.3930634E+07  6.1569473E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  4.7035992E+03  7.3930634E+07  6.3621789E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  4.8553282E+03  7.3930634E+07  6.5674105E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  5.0070572E+03  7.3930634E+07  6.7726421E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  5.1587862E+03  7.3930634E+07  6.9778736E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  5.3105152E+03  7.3930634E+07  7.1831052E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  5.4622442E+03  7.3930634E+07  7.3883368E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  5.6139732E+03  7.3930634E+07  7.5935684E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  5.7657023E+03  7.3930634E+07  7.7988000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  5.9174313E+03  7.3930634E+07  8.0040315E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  6.2208893E+03  7.3930634E+07  8.4144947E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  6.5243473E+03  7.3930634E+07  8.8249578E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  6.8278053E+03  7.3930634E+07  9.2354210E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  7.1079072E+03  7.3688499E+07  9.6458842E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  7.3443035E+03  7.3031522E+07  1.0056347E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  7.5551220E+03  7.2181702E+07  1.0466810E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  7.7465662E+03  7.1217903E+07  1.0877274E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  7.9222400E+03  7.0184486E+07  1.1287737E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  8.0845111E+03  6.9109018E+07  1.1698200E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  8.2347837E+03  6.8007373E+07  1.2108663E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  8.3686051E+03  6.6846559E+07  1.2519126E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  8.4806557E+03  6.5591068E+07  1.2929589E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  8.5766001E+03  6.4292101E+07  1.3340053E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  8.6604701E+03  6.2982875E+07  1.3750516E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  8.7350453E+03  6.1683909E+07  1.4160979E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  8.8018185E+03  6.0404581E+07  1.4571442E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  8.8619687E+03  5.9151147E+07  1.4981905E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  8.9164691E+03  5.7927857E+07  1.5392368E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  8.9658677E+03  5.6735830E+07  1.5802831E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  9.0107093E+03  5.5576053E+07  1.6213295E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  9.0519957E+03  5.4452163E+07  1.6623758E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  9.0902760E+03  5.3364789E+07  1.7034221E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  9.1252020E+03  5.2309357E+07  1.7444684E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  9.1571865E+03  5.1285976E+07  1.7855147E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  9.1874021E+03  5.0298905E+07  1.8265610E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  9.2151193E+03  4.9341845E+07  1.8676074E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  9.2407753E+03  4.8415150E+07  1.9086537E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  9.2650764E+03  4.7520524E+07  1.9497000E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  9.2873156E+03  4.6652432E+07  1.9907463E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  9.3085007E+03  4.5814226E+07  2.0317926E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  9.3280571E+03  4.5001360E+07  2.0728389E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  9.3465970E+03  4.4215252E+07  2.1138853E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  9.3639184E+03  4.3453437E+07  2.1549316E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  9.3802338E+03  4.2715520E+07  2.1959779E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  9.3957146E+03  4.2000952E+07  2.2370242E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  9.4101804E+03  4.1307678E+07  2.2780705E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  9.4238823E+03  4.0635652E+07  2.3191168E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  9.4368920E+03  3.9984066E+07  2.3601631E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  9.4489807E+03  3.9350922E+07  2.4012095E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  9.4608458E+03  3.8738145E+07  2.4422558E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  9.5017211E+03  3.6454771E+07  2.6064410E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  9.5350699E+03  3.4414854E+07  2.7706263E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  9.5629445E+03  3.2584526E+07  2.9348116E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  9.5864565E+03  3.0934064E+07  3.0989968E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  9.6065751E+03  2.9439286E+07  3.2631821E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  9.6237316E+03  2.8079078E+07  3.4273673E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  9.6381148E+03  2.6835510E+07  3.5915526E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  9.6510738E+03  2.5696878E+07  3.7557379E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  9.6623077E+03  2.4649227E+07  3.9199231E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  9.6720370E+03  2.3682126E+07  4.0841084E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  9.6809189E+03  2.2787782E+07  4.2482937E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  9.6885679E+03  2.1957199E+07  4.4124789E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
    0                                                                                                   Line 6 : number of output p-y curves
    2  101    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  1.1677837E+00  6.3332941E-06  3.0000000E+04 -1.2387175E+02  7.3930634E+10              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  1.1143650E+00  2.2080205E+05  2.9070994E+04 -1.3418536E+02  7.3930634E+10              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  1.0611012E+00  4.3462470E+05  2.8069101E+04 -1.4411831E+02  7.3930634E+10              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  1.0081421E+00  6.4093055E+05  2.6997130E+04 -1.5365143E+02  7.3930634E+10              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  9.5563237E-01  8.3920370E+05  2.5858028E+04 -1.6276579E+02  7.3930634E+10              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  9.0371112E-01  1.0289508E+06  2.4654878E+04 -1.7144268E+02  7.3930634E+10              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  8.5251137E-01  1.2097021E+06  2.3390895E+04 -1.7966363E+02  7.3930634E+10              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  8.0215986E-01  1.3810124E+06  2.2069428E+04 -1.8741040E+02  7.3930634E+10              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  7.5277672E-01  1.5424621E+06  2.0693957E+04 -1.9466498E+02  7.3930634E+10              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  7.0447514E-01  1.6936581E+06  1.9268089E+04 -2.0140956E+02  7.3930634E+10              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  6.5736116E-01  1.8342349E+06  1.7795559E+04 -2.0762656E+02  7.3930634E+10              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  6.1153333E-01  1.9638554E+06  1.6280228E+04 -2.1329856E+02  7.3930634E+10              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  5.6708256E-01  2.0822119E+06  1.4726083E+04 -2.1840833E+02  7.3930634E+10              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  5.2409183E-01  2.1890272E+06  1.3137234E+04 -2.2293876E+02  7.3930634E+10              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  4.8263604E-01  2.2840551E+06  1.1517912E+04 -2.2687284E+02  7.3930634E+10              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  4.4278183E-01  2.3670816E+06  9.8724728E+03 -2.3019362E+02  7.3930634E+10              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  4.0458741E-01  2.4379260E+06  8.2053930E+03 -2.3288408E+02  7.3930634E+10              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  3.6810245E-01  2.4964412E+06  6.5212728E+03 -2.3492709E+02  7.3930634E+10              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  3.3336800E-01  2.5425152E+06  4.8248365E+03 -2.3630523E+02  7.3930634E+10              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02  3.0041635E-01  2.5760718E+06  3.1209354E+03 -2.3700063E+02  7.3930634E+10              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  2.6927104E-01  2.5970712E+06  1.4145522E+03 -2.3699469E+02  7.3930634E+10              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02  2.3994679E-01  2.6055117E+06 -2.8919265E+02 -2.3626777E+02  7.3930634E+10              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  2.1244952E-01  2.6014301E+06 -1.9850317E+03 -2.3479865E+02  7.3930634E+10              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02  1.8677636E-01  2.5849029E+06 -3.6567166E+03 -2.2955824E+02  7.3930634E+10              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  1.6291573E-01  2.5562034E+06 -5.2768939E+03 -2.2049103E+02  7.3930634E+10              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  1.4084751E-01  2.5158049E+06 -6.8308035E+03 -2.1115051E+02  7.3930634E+10              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02  1.2054337E-01  2.4641957E+06 -8.3164165E+03 -2.0151977E+02  7.3930634E+10              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02  1.0196711E-01  2.4018806E+06 -9.7315582E+03 -1.9157516E+02  7.3930634E+10              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02  8.5075046E-02  2.3293815E+06 -1.1073849E+04 -1.8128332E+02  7.3930634E+10              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02  6.9816340E-02  2.2472398E+06 -1.2340615E+04 -1.7059631E+02  7.3930634E+10              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  5.6133393E-02  2.1560179E+06 -1.3528759E+04 -1.5944357E+02  7.3930634E+10              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02  4.3962242E-02  2.0563038E+06 -1.4634539E+04 -1.4771752E+02  7.3930634E+10              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02  3.3232966E-02  1.9487156E+06 -1.5653207E+04 -1.3524589E+02  7.3930634E+10              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02  2.3870125E-02  1.8339114E+06 -1.6578329E+04 -1.2173239E+02  7.3930634E+10              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02  1.5793219E-02  1.7126037E+06 -1.7501718E+04 -1.3476467E+02  7.3930634E+10              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02  8.9171875E-03  1.5841296E+06 -1.8391865E+04 -1.1249835E+02  7.3930634E+10              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02  3.1519438E-03  1.4496570E+06 -1.9086095E+04 -8.0343287E+01  7.3930634E+10              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02 -1.5968036E-03  1.3108669E+06 -1.9142761E+04  6.4602642E+01  7.3930634E+10              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02 -5.4263739E-03  1.1752880E+06 -1.8556986E+04  9.8112728E+01  7.3930634E+10              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02 -8.4318349E-03  1.0446716E+06 -1.7790737E+04  1.1473413E+02  7.3930634E+10              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -1.0704774E-02  9.1989311E+05 -1.6926201E+04  1.2541479E+02  7.3930634E+10              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02 -1.2332687E-02  8.0151940E+05 -1.5996954E+04  1.3270953E+02  7.3930634E+10              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02 -1.3398576E-02  6.8994105E+05 -1.5023493E+04  1.3769628E+02  7.3930634E+10              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02 -1.3980679E-02  5.8542830E+05 -1.4020372E+04  1.4094845E+02  7.3930634E+10              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -1.4152282E-02  4.8816075E+05 -1.2998827E+04  1.4281408E+02  7.3930634E+10              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -1.3981587E-02  3.9824533E+05 -1.1968011E+04  1.4352350E+02  7.3930634E+10              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02 -1.3531644E-02  3.1572829E+05 -1.0935666E+04  1.4323898E+02  7.3930634E+10              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02 -1.2860313E-02  2.4060354E+05 -9.9085169E+03  1.4208033E+02  7.3930634E+10              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02 -1.2020271E-02  1.7281894E+05 -8.8925259E+03  1.4013939E+02  7.3930634E+10              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02 -1.1059048E-02  1.1228098E+05 -7.8930648E+03  1.3748870E+02  7.3930634E+10              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -1.0019095E-02  5.8858629E+04 -6.9150323E+03  1.3418698E+02  7.3930634E+10              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02 -8.9378696E-03  1.2386339E+04 -5.9629414E+03  1.3028274E+02  7.3930634E+10              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02 -7.8479592E-03 -2.7333396E+04 -5.0409838E+03  1.2581657E+02  7.3930634E+10              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02 -6.7772150E-03 -6.0527926E+04 -4.1530822E+03  1.2082277E+02  7.3930634E+10              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02 -5.7489128E-03 -8.7452637E+04 -3.3029316E+03  1.1533019E+02  7.3930634E+10              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -4.7819322E-03 -1.0838943E+05 -2.4940374E+03  1.0936263E+02  7.3930634E+10              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02 -3.8909541E-03 -1.2364547E+05 -1.7297533E+03  1.0293852E+02  7.3930634E+10              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02 -3.0866759E-03 -1.3355217E+05 -1.0133236E+03  9.6069708E+01  7.3930634E+10              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02 -2.3760442E-03 -1.3846457E+05 -3.4794123E+02  8.8758738E+01  7.3930634E+10              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02 -1.7625035E-03 -1.3876115E+05  2.6316530E+02  8.0993074E+01  7.3930634E+10              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -1.2462619E-03 -1.3484445E+05  8.1657824E+02  7.2732742E+01  7.3930634E+10              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02 -8.2457287E-04 -1.2714311E+05  1.3083894E+03  6.3881458E+01  7.3930634E+10              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02 -4.9203633E-04 -1.1611678E+05  1.7335123E+03  5.4208248E+01  7.3930634E+10              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02 -2.4092063E-04 -1.0226808E+05  2.0837132E+03  4.3069787E+01  7.3930634E+10              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02 -6.1515091E-05 -8.6175889E+04  2.3380469E+03  2.7578453E+01  7.3930634E+10              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  5.7464106E-05 -6.8644964E+04  2.3399683E+03 -2.7044737E+01  7.3930634E+10              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02  1.2830960E-04 -5.2508819E+04  2.1142278E+03 -3.5660953E+01  7.3930634E+10              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02  1.6233603E-04 -3.8215815E+04  1.8459282E+03 -3.8866717E+01  7.3930634E+10              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02  1.6956561E-04 -2.5933642E+04  1.5629858E+03 -3.9728378E+01  7.3930634E+10              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02  1.5861058E-04 -1.5708261E+04  1.2790791E+03 -3.9134606E+01  7.3930634E+10              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  1.3664095E-04 -7.5099647E+03  1.0032020E+03 -3.7497906E+01  7.3930634E+10              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02  1.0940534E-04 -1.2547704E+03  7.4202091E+02 -3.5052408E+01  7.3930634E+10              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02  8.1289898E-05  3.1834391E+03  5.0083375E+02 -3.1944027E+01  7.3930634E+10              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02  5.5406675E-05  5.9653354E+03  2.8409674E+02 -2.8260698E+01  7.3930634E+10              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02  3.3706331E-05  7.2815697E+03  9.5854171E+01 -2.4028904E+01  7.3930634E+10              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02  1.7111808E-05  7.3513797E+03 -5.9581194E+01 -1.9147586E+01  7.3930634E+10              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02  5.6720565E-06  6.4278056E+03 -1.7520878E+02 -1.2971188E+01  7.3930634E+10              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02 -1.2605316E-06  4.8311291E+03 -2.1736714E+02  1.2605316E+00  7.3930634E+10              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02 -4.8055425E-06  3.2992904E+03 -1.9552928E+02  4.8055425E+00  7.3930634E+10              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02 -6.0370981E-06  2.0162240E+03 -1.5649577E+02  6.0370981E+00  7.3930634E+10              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02 -5.8548818E-06  1.0459087E+03 -1.1368464E+02  5.8548818E+00  7.3930634E+10              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02 -4.9392766E-06  3.7900048E+02 -7.4825672E+01  4.9392766E+00  7.3930634E+10              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02 -3.7579171E-06 -3.1895508E+01 -4.3515774E+01  3.7579171E+00  7.3930634E+10              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02 -2.5989227E-06 -2.4797772E+02 -2.0631151E+01  2.5989227E+00  7.3930634E+10              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02 -1.6138097E-06 -3.2930570E+02 -5.4653143E+00  1.6138097E+00  7.3930634E+10              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02 -8.5960511E-07 -3.2693914E+02  3.4389789E+00  8.5960511E-01  7.3930634E+10              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02 -3.3464956E-07 -2.7997627E+02  7.7382957E+00  3.3464956E-01  7.3930634E+10              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02 -6.0127654E-09 -2.1563572E+02  8.9646801E+00  6.0127654E-03  7.3930634E+10              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02  1.7142073E-07 -1.5096079E+02  8.3692114E+00 -1.7142073E-01  7.3930634E+10              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02  2.4300085E-07 -9.5156430E+01  6.8772938E+00 -2.4300085E-01  7.3930634E+10              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02  2.4785748E-07 -5.1939226E+01  5.1102038E+00 -2.4785748E-01  7.3930634E+10              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02  2.1629444E-07 -2.1565489E+01  3.4392569E+00 -2.1629444E-01  7.3930634E+10              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02  1.6960973E-07 -2.4021890E+00  2.0500019E+00 -1.6960973E-01  7.3930634E+10              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02  1.2124061E-07  7.9687957E+00  1.0029407E+00 -1.2124061E-01  7.3930634E+10              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02  7.8459186E-08  1.2053829E+01  2.8402143E-01 -7.8459186E-02  7.3930634E+10              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02  4.4129885E-08  1.2070271E+01 -1.5729923E-01 -4.4129885E-02  7.3930634E+10              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02  1.8264232E-08  9.7977497E+00 -3.8191805E-01 -1.8264232E-02  7.3930634E+10              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02 -7.3126057E-10  6.5773801E+00 -4.4503675E-01  7.3126057E-04  7.3930634E+10              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02 -1.5114708E-08  3.3942273E+00 -3.8799126E-01  1.5114708E-02  7.3930634E+10              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02 -2.7118132E-08  9.9426396E-01 -2.3595304E-01  2.7118132E-02  7.3930634E+10              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02 -3.8424379E-08  0.0000000E+00  0.0000000E+00  3.8424379E-02  7.3930634E+10              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  2.9362655E-01 -2.5471794E+06  3.0000000E+04 -7.8185124E+01  7.3930634E+10              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  2.9273352E-01 -2.3330720E+06  2.9409150E+04 -8.5939793E+01  7.3930634E+10              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  2.9020453E-01 -2.1231743E+06  2.8762988E+04 -9.3549721E+01  7.3930634E+10              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  2.8618678E-01 -1.9179029E+06  2.8062666E+04 -1.0098421E+02  7.3930634E+10              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  2.8082421E-01 -1.7176649E+06  2.7309551E+04 -1.0821448E+02  7.3930634E+10              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  2.7425721E-01 -1.5228560E+06  2.6505210E+04 -1.1521337E+02  7.3930634E+10              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  2.6662238E-01 -1.3338596E+06  2.5651404E+04 -1.2195518E+02  7.3930634E+10              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  2.5805226E-01 -1.1510450E+06  2.4750069E+04 -1.2841549E+02  7.3930634E+10              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  2.4867502E-01 -9.7476646E+05  2.3803318E+04 -1.3457101E+02  7.3930634E+10              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  2.3861429E-01 -8.0536154E+05  2.2813424E+04 -1.4039952E+02  7.3930634E+10              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  2.2798883E-01 -6.4315023E+05  2.1782818E+04 -1.4587974E+02  7.3930634E+10              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  2.1691240E-01 -4.8843367E+05  2.0714083E+04 -1.5099129E+02  7.3930634E+10              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  2.0549348E-01 -3.4149313E+05  1.9609942E+04 -1.5571461E+02  7.3930634E+10              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  1.9383511E-01 -2.0258892E+05  1.8473258E+04 -1.6003093E+02  7.3930634E+10              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  1.8203468E-01 -7.1959401E+04  1.7307026E+04 -1.6392221E+02  7.3930634E+10              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  1.7018379E-01  5.0179957E+04  1.6114370E+04 -1.6737109E+02  7.3930634E+10              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  1.5836809E-01  1.6363752E+05  1.4898535E+04 -1.7036087E+02  7.3930634E+10              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  1.4666713E-01  2.6824636E+05  1.3662884E+04 -1.7287548E+02  7.3930634E+10              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  1.3515427E-01  3.6386513E+05  1.2410895E+04 -1.7489940E+02  7.3930634E+10              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02  1.2389654E-01  4.5037884E+05  1.1146154E+04 -1.7641760E+02  7.3930634E+10              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  1.1295463E-01  5.2769969E+05  9.8723545E+03 -1.7741551E+02  7.3930634E+10              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02  1.0238273E-01  5.9576782E+05  8.5932947E+03 -1.7787886E+02  7.3930634E+10              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  9.2228583E-02  6.5455204E+05  7.3128741E+03 -1.7779356E+02  7.3930634E+10              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02  8.2533408E-02  7.0405060E+05  6.0433353E+03 -1.7485609E+02  7.3930634E+10              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  7.3331912E-02  7.4441057E+05  4.8054985E+03 -1.6898746E+02  7.3930634E+10              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  6.4652394E-02  7.7593193E+05  3.6107420E+03 -1.6288936E+02  7.3930634E+10              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02  5.6516959E-02  7.9892750E+05  2.4607161E+03 -1.5656228E+02  7.3930634E+10              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02  4.8941730E-02  8.1372284E+05  1.3570737E+03 -1.5000504E+02  7.3930634E+10              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02  4.1937081E-02  8.2065634E+05  3.0148398E+02 -1.4321434E+02  7.3930634E+10              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02  3.5507875E-02  8.2007929E+05 -7.0434974E+02 -1.3618392E+02  7.3930634E+10              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  2.9653707E-02  8.1235621E+05 -1.6586641E+03 -1.2890339E+02  7.3930634E+10              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02  2.4369161E-02  7.9786533E+05 -2.5595991E+03 -1.2135633E+02  7.3930634E+10              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02  1.9644077E-02  7.7699943E+05 -3.4051438E+03 -1.1351720E+02  7.3930634E+10              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02  1.5463823E-02  7.5016706E+05 -4.1930515E+03 -1.0534605E+02  7.3930634E+10              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02  1.1809584E-02  7.1779466E+05 -5.0127169E+03 -1.2233878E+02  7.3930634E+10              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02  8.6586614E-03  6.7900472E+05 -5.8542442E+03 -1.1141881E+02  7.3930634E+10              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02  5.9838555E-03  6.3436740E+05 -6.6135055E+03 -9.9487108E+01  7.3930634E+10              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02  3.7538667E-03  5.8450596E+05 -7.2813054E+03 -8.6012863E+01  7.3930634E+10              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02  1.9337321E-03  5.3012412E+05 -7.8416909E+03 -6.9649773E+01  7.3930634E+10              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02  4.8531944E-04  4.7207589E+05 -8.2525784E+03 -4.4485658E+01  7.3930634E+10              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -6.3207463E-04  4.1167186E+05 -8.2374027E+03  4.8701150E+01  7.3930634E+10              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02 -1.4608053E-03  3.5374921E+05 -7.8276978E+03  6.5105758E+01  7.3930634E+10              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02 -2.0414878E-03  2.9916443E+05 -7.3287341E+03  7.3495272E+01  7.3930634E+10              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02 -2.4123968E-03  2.4835818E+05 -6.7818033E+03  7.8429948E+01  7.3930634E+10              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -2.6091576E-03  2.0159161E+05 -6.2069590E+03  8.1249013E+01  7.3930634E+10              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -2.6645629E-03  1.5901579E+05 -5.6172294E+03  8.2564768E+01  7.3930634E+10              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02 -2.6084666E-03  1.2070340E+05 -5.0222072E+03  8.2719192E+01  7.3930634E+10              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02 -2.4677333E-03  8.6666485E+04 -4.4294788E+03  8.1927570E+01  7.3930634E+10              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02 -2.2662297E-03  5.6867574E+04 -3.8453267E+03  8.0336901E+01  7.3930634E+10              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02 -2.0248506E-03  3.1227347E+04 -3.2751206E+03  7.8053678E+01  7.3930634E+10              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -1.7615750E-03  9.6301387E+03 -2.7235566E+03  7.5158561E+01  7.3930634E+10              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02 -1.4915468E-03 -8.0718630E+03 -2.1948129E+03  7.1714674E+01  7.3930634E+10              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02 -1.2271786E-03 -2.2055327E+04 -1.6926594E+03  6.7772417E+01  7.3930634E+10              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02 -9.7827545E-04 -3.2523149E+04 -1.2205392E+03  6.3372072E+01  7.3930634E+10              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02 -7.5217751E-04 -3.9702342E+04 -7.8163914E+02  5.8544621E+01  7.3930634E+10              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -5.5391876E-04 -4.3842406E+04 -3.7896097E+02  5.3310427E+01  7.3930634E+10              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02 -3.8640222E-04 -4.5214246E+04 -1.5416458E+01  4.7674158E+01  7.3930634E+10              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02 -2.5058981E-04 -4.4109902E+04  3.0600964E+02  4.1610869E+01  7.3930634E+10              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02 -1.4570716E-04 -4.0843812E+04  5.8190199E+02  3.5025894E+01  7.3930634E+10              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02 -6.9464107E-05 -3.5757683E+04  8.0739301E+02  2.7610500E+01  7.3930634E+10              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -1.8294263E-05 -2.9236464E+04  9.7136183E+02  1.7936396E+01  7.3930634E+10              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02  1.2375036E-05 -2.1782348E+04  9.7980991E+02 -1.5589709E+01  7.3930634E+10              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02  2.7770600E-05 -1.5134111E+04  8.4918350E+02 -2.0695403E+01  7.3930634E+10              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02  3.2554158E-05 -9.5571326E+03  6.9543225E+02 -2.2013278E+01  7.3930634E+10              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02  3.0636275E-05 -5.1203168E+03  5.3790364E+02 -2.1744672E+01  7.3930634E+10              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  2.5128037E-05 -1.8102063E+03  3.8578673E+02 -2.0510024E+01  7.3930634E+10              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02  1.8350486E-05  4.3685498E+02  2.4496855E+02 -1.8606137E+01  7.3930634E+10              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02  1.1879258E-05  1.7193282E+03  1.1963101E+02 -1.6209847E+01  7.3930634E+10              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02  6.6136180E-06  2.1613021E+03  1.2947557E+01 -1.3424446E+01  7.3930634E+10              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02  2.8634787E-06  1.9071254E+03 -4.5688970E+01 -2.8634787E+00  7.3930634E+10              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  4.5061152E-07  1.5043053E+03 -5.7619695E+01 -4.5061152E-01  7.3930634E+10              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02 -9.0743999E-07  1.0779674E+03 -5.5975112E+01  9.0743999E-01  7.3930634E+10              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02 -1.5096231E-06  6.9855777E+02 -4.7273685E+01  1.5096231E+00  7.3930634E+10              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02 -1.6219790E-06  3.9733352E+02 -3.5999917E+01  1.6219790E+00  7.3930634E+10              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02 -1.4557255E-06  1.8015087E+02 -2.4920181E+01  1.4557255E+00  7.3930634E+10              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02 -1.1631507E-06  3.8414089E+01 -1.5492227E+01  1.1631507E+00  7.3930634E+10              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02 -8.4363989E-07 -4.3029006E+01 -8.2677808E+00  8.4363989E-01  7.3930634E+10              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02 -5.5430098E-07 -8.0733282E+01 -3.2351937E+00  5.5430098E-01  7.3930634E+10              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02 -3.2157207E-07 -8.9694105E+01 -8.2050681E-02  3.2157207E-01  7.3930634E+10              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02 -1.5173647E-07 -8.1975197E+01  1.6218601E+00  1.5173647E-01  7.3930634E+10              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02 -3.9381701E-08 -6.6381648E+01  2.3098855E+00  3.9381701E-02  7.3930634E+10              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02  2.6426400E-08 -4.8739570E+01  2.3565246E+00 -2.6426400E-02  7.3930634E+10              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02  5.8058421E-08 -3.2462311E+01  2.0523792E+00 -5.8058421E-02  7.3930634E+10              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02  6.6927940E-08 -1.9191385E+01  1.6024283E+00 -6.6927940E-02  7.3930634E+10              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02  6.2340502E-08 -9.3879852E+00  1.1370619E+00 -6.2340502E-02  7.3930634E+10              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02  5.1170229E-08 -2.8153297E+00  7.2842328E-01 -5.1170229E-02  7.3930634E+10              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02  3.8025853E-08  1.1049573E+00  4.0731739E-01 -3.8025853E-02  7.3930634E+10              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02  2.5656271E-08  3.0538678E+00  1.7806174E-01 -2.5656271E-02  7.3930634E+10              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02  1.5428054E-08  3.6724361E+00  3.0158174E-02 -1.5428054E-02  7.3930634E+10              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02  7.7749411E-09  3.4908277E+00 -5.3372608E-02 -7.7749411E-03  7.3930634E+10              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02  2.5695893E-09  2.9057993E+00 -9.0612917E-02 -2.5695893E-03  7.3930634E+10              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02 -5.9822246E-10  2.1872577E+00 -9.7709838E-02  5.9822246E-04  7.3930634E+10              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02 -2.2323338E-09  1.4994979E+00 -8.7519835E-02  2.2323338E-03  7.3930634E+10              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02 -2.8150005E-09  9.2730460E-01 -6.9349431E-02  2.8150005E-03  7.3930634E+10              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02 -2.7474432E-09  5.0094337E-01 -4.9324634E-02  2.7474432E-03  7.3930634E+10              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -2.3286255E-09  2.1695692E-01 -3.1050786E-02  2.3286255E-03  7.3930634E+10              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02 -1.7576781E-09  5.3663586E-02 -1.6340093E-02  1.7576781E-03  7.3930634E+10              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02 -1.1491019E-09 -1.8517354E-02 -5.8756849E-03  1.1491019E-03  7.3930634E+10              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02 -5.5351006E-10 -3.1126902E-02  2.5371829E-04  5.5351006E-04  7.3930634E+10              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02  2.0255692E-11 -1.5039214E-02  2.1734340E-03 -2.0255692E-05  7.3930634E+10              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02  5.8347598E-10  0.0000000E+00  0.0000000E+00 -5.8347598E-04  7.3930634E+10              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  3.0000000E+04  1.1677837E+00  2.6055117E+06  3.0000000E+04 -7.4192635E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  3.0000000E+04  2.9362655E-01 -2.5471794E+06  3.0000000E+04  3.4694470E-17                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
