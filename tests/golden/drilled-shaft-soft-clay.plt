    3    1    0    0                                                                                    Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts
  125            2.0000000E+02  1.1915097E+04                                                           Line 4b : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1
  2.3293472E+02  3.7269555E+08  6.2500000E-07                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  4.6586654E+02  3.7269323E+08  1.2500000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  6.9878755E+02  3.7268669E+08  1.8750000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  9.3169230E+02  3.7267692E+08  2.5000000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  1.1644977E+03  3.7263926E+08  3.1250000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  1.3968964E+03  3.7250569E+08  3.7500000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  1.6286724E+03  3.7226797E+08  4.3750000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  1.8597167E+03  3.7194335E+08  5.0000000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  2.0899726E+03  3.7155068E+08  5.6250000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  2.3194088E+03  3.7110540E+08  6.2500000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  2.5480077E+03  3.7061931E+08  6.8750000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  2.7757588E+03  3.7010117E+08  7.5000000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  3.0026548E+03  3.6955751E+08  8.1250000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  3.2286910E+03  3.6899326E+08  8.7500000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  3.2286910E+03  3.4439371E+08  9.3750000E-06                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  3.2286910E+03  3.2286910E+08  1.0000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  3.2286910E+03  3.0387680E+08  1.0625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  3.2286910E+03  2.8699475E+08  1.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  3.2286910E+03  2.7188977E+08  1.1875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  3.2286910E+03  2.5829528E+08  1.2500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  3.2286910E+03  2.4599550E+08  1.3125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  3.2286910E+03  2.3481389E+08  1.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  3.2286910E+03  2.2460459E+08  1.4375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  3.2286910E+03  2.1524607E+08  1.5000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  3.2286910E+03  2.0663622E+08  1.5625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  3.2286910E+03  1.9868868E+08  1.6250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  3.2286910E+03  1.9132984E+08  1.6875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  3.2286910E+03  1.8449663E+08  1.7500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  3.2286910E+03  1.7813468E+08  1.8125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  3.2286910E+03  1.7219685E+08  1.8750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  3.2286910E+03  1.6664212E+08  1.9375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  3.2286910E+03  1.6143455E+08  2.0000000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  3.2789176E+03  1.5897782E+08  2.0625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  3.3319375E+03  1.5679706E+08  2.1250000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  3.3845671E+03  1.5472307E+08  2.1875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  3.4371577E+03  1.5276256E+08  2.2500000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  3.4892459E+03  1.5088631E+08  2.3125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  3.5411148E+03  1.4909957E+08  2.3750000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  3.5929458E+03  1.4740290E+08  2.4375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  3.6956401E+03  1.4422010E+08  2.5625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  3.7979035E+03  1.4131734E+08  2.6875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  3.8991460E+03  1.3863630E+08  2.8125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  4.0001269E+03  1.3617453E+08  2.9375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  4.1003847E+03  1.3389011E+08  3.0625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  4.2002288E+03  1.3177188E+08  3.1875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  4.2998985E+03  1.2980826E+08  3.3125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  4.3987428E+03  1.2796343E+08  3.4375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  4.4974521E+03  1.2624427E+08  3.5625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  4.5960258E+03  1.2463799E+08  3.6875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  4.6939563E+03  1.2312016E+08  3.8125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  4.7916648E+03  1.2169307E+08  3.9375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  4.8892407E+03  1.2035054E+08  4.0625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  4.9866835E+03  1.1908498E+08  4.1875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  5.0835796E+03  1.1788011E+08  4.3125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  5.1802804E+03  1.1673871E+08  4.4375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  5.2768508E+03  1.1565700E+08  4.5625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  5.3732903E+03  1.1463019E+08  4.6875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  5.4695981E+03  1.1365399E+08  4.8125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  5.5655033E+03  1.1271905E+08  4.9375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  5.6611826E+03  1.1182583E+08  5.0625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  5.7567328E+03  1.1097316E+08  5.1875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  5.8521533E+03  1.1015818E+08  5.3125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  5.9474434E+03  1.0937827E+08  5.4375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  6.0426024E+03  1.0863105E+08  5.5625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  6.1376297E+03  1.0791437E+08  5.6875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  6.2323061E+03  1.0722247E+08  5.8125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  6.3268088E+03  1.0655678E+08  5.9375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  6.4211818E+03  1.0591640E+08  6.0625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  6.5154246E+03  1.0529979E+08  6.1875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  6.6095364E+03  1.0470553E+08  6.3125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  6.7035165E+03  1.0413230E+08  6.4375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  6.7973643E+03  1.0357888E+08  6.5625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  6.8910791E+03  1.0304417E+08  6.6875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  6.9846601E+03  1.0252712E+08  6.8125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  7.0781068E+03  1.0202676E+08  6.9375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  7.1712840E+03  1.0154030E+08  7.0625000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  7.2642969E+03  1.0106848E+08  7.1875000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  7.3571767E+03  1.0061096E+08  7.3125000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  7.4499228E+03  1.0016703E+08  7.4375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  7.8195554E+03  9.8514083E+07  7.9375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  8.1869887E+03  9.7030977E+07  8.4375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  8.5521732E+03  9.5688651E+07  8.9375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  8.9148581E+03  9.4462073E+07  9.4375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  9.2495914E+03  9.3077649E+07  9.9375000E-05                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  9.5353752E+03  9.1356888E+07  1.0437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  9.7538939E+03  8.9178458E+07  1.0937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  9.9060026E+03  8.6609859E+07  1.1437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  1.0055843E+04  8.4237426E+07  1.1937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  1.0204524E+04  8.2046426E+07  1.2437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  1.0352062E+04  8.0015939E+07  1.2937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  1.0498433E+04  7.8127873E+07  1.3437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  1.0637369E+04  7.6321927E+07  1.3937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  1.0730475E+04  7.4323636E+07  1.4437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  1.0792748E+04  7.2252708E+07  1.4937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  1.0851708E+04  7.0294463E+07  1.5437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  1.0909837E+04  6.8453881E+07  1.5937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  1.0965991E+04  6.6713254E+07  1.6437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  1.1021490E+04  6.5071528E+07  1.6937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  1.1076320E+04  6.3520116E+07  1.7437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  1.1130468E+04  6.2051390E+07  1.7937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  1.1183919E+04  6.0658543E+07  1.8437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  1.1236038E+04  5.9332215E+07  1.8937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  1.1287073E+04  5.8068543E+07  1.9437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  1.1337321E+04  5.6864307E+07  1.9937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  1.1386844E+04  5.5715444E+07  2.0437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  1.1435510E+04  5.4617361E+07  2.0937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  1.1483472E+04  5.3567217E+07  2.1437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  1.1530608E+04  5.2561176E+07  2.1937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  1.1577043E+04  5.1596850E+07  2.2437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  1.1622681E+04  5.0671088E+07  2.2937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  1.1663401E+04  4.9763845E+07  2.3437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  1.1699580E+04  4.8875531E+07  2.3937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  1.1727194E+04  4.7988519E+07  2.4437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  1.1746877E+04  4.7105272E+07  2.4937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  1.1762170E+04  4.6239488E+07  2.5437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  1.1773754E+04  4.5392788E+07  2.5937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  1.1784670E+04  4.4575586E+07  2.6437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  1.1795408E+04  4.3788058E+07  2.6937500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  1.1805965E+04  4.3028572E+07  2.7437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  1.1859516E+04  3.8963501E+07  3.0437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  1.1907139E+04  3.5610136E+07  3.3437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  1.1947896E+04  3.2790110E+07  3.6437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  1.1982674E+04  3.0383960E+07  3.9437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  1.2009955E+04  2.8300336E+07  4.2437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  1.2030831E+04  2.6477757E+07  4.5437500E-04                                                           Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
    0                                                                                                   Line 6 : number of output p-y curves
    2  101    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  8.8497218E-01 -1.8358081E-05  4.0000000E+04 -1.4799638E+02  3.7269555E+11              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  8.4969114E-01  2.9122014E+05  3.8897696E+04 -1.5819909E+02  3.7269555E+11              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  8.1445061E-01  5.7423114E+05  3.7723150E+04 -1.6806382E+02  3.7268953E+11              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  7.7928996E-01  8.4851373E+05  3.6478858E+04 -1.7757273E+02  3.7267979E+11              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  7.4424733E-01  1.1135674E+06  3.5167451E+04 -1.8670703E+02  3.7264615E+11              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  7.0935962E-01  1.3689111E+06  3.3791697E+04 -1.9544679E+02  3.7251937E+11              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  6.7466240E-01  1.6140848E+06  3.2354514E+04 -2.0377074E+02  3.7228091E+11              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  6.4018994E-01  1.8486500E+06  3.0858978E+04 -2.1165605E+02  3.7195704E+11              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  6.0597514E-01  2.0721915E+06  2.9308335E+04 -2.1907800E+02  3.7157787E+11              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  5.7204943E-01  2.2843182E+06  2.7706020E+04 -2.2600968E+02  3.7116764E+11              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  5.3844276E-01  2.4846647E+06  2.6055668E+04 -2.3242145E+02  3.7074491E+11              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  5.0518352E-01  2.6728930E+06  2.4361141E+04 -2.3828046E+02  3.7032407E+11              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  4.7229844E-01  2.8486940E+06  2.2626551E+04 -2.4354989E+02  3.6991677E+11              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  4.3981258E-01  3.0117895E+06  2.0856295E+04 -2.4818802E+02  3.6953300E+11              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  4.0774923E-01  3.1619344E+06  1.9055089E+04 -2.5214704E+02  3.6915130E+11              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  3.7612991E-01  3.2989193E+06  1.7228022E+04 -2.5537148E+02  1.5829198E+11              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  3.4559097E-01  3.4224496E+06  1.5380064E+04 -2.5795010E+02  1.5329878E+11              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  3.1620938E-01  3.5323763E+06  1.3515920E+04 -2.5986785E+02  1.4939273E+11              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  2.8805354E-01  3.6285863E+06  1.1640396E+04 -2.6111101E+02  1.4626052E+11              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02  2.6118380E-01  3.7110031E+06  9.7583947E+03 -2.6166708E+02  1.4376443E+11              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  2.3565222E-01  3.7795875E+06  7.8749034E+03 -2.6152493E+02  1.4181539E+11              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02  2.1150224E-01  3.8343381E+06  5.9949838E+03 -2.6067497E+02  1.4032212E+11              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  1.8876881E-01  3.8752919E+06  4.1237593E+03 -2.5910962E+02  1.3924391E+11              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02  1.6747813E-01  3.9025250E+06  2.2663996E+03 -2.5682362E+02  1.3854767E+11              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  1.4764765E-01  3.9161523E+06  4.2810179E+02 -2.5381466E+02  1.3820342E+11              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  1.2928612E-01  3.9163281E+06 -1.3859342E+03 -2.5008423E+02  1.3819858E+11              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02  1.1239364E-01  3.9032457E+06 -3.1705368E+03 -2.4563871E+02  1.3852807E+11              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02  9.6961846E-02  3.8771372E+06 -4.9206038E+03 -2.4049102E+02  1.3919403E+11              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02  8.2974010E-02  3.8382729E+06 -6.6311580E+03 -2.3466294E+02  1.4021356E+11              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02  7.0405266E-02  3.7869599E+06 -8.2830167E+03 -2.2418668E+02  1.4160888E+11              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  5.9222848E-02  3.7237477E+06 -9.8558298E+03 -2.1270586E+02  1.4338714E+11              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02  4.9386709E-02  3.6492396E+06 -1.1345977E+04 -2.0122388E+02  1.4561027E+11              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02  4.0849768E-02  3.5640403E+06 -1.2753798E+04 -1.8983758E+02  1.4832813E+11              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02  3.3558442E-02  3.4687506E+06 -1.4080462E+04 -1.7868008E+02  1.5160016E+11              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02  2.7453264E-02  3.3639609E+06 -1.5487944E+04 -2.1228726E+02  1.5550624E+11              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02  2.2469504E-02  3.2479420E+06 -1.6974059E+04 -2.0052254E+02  2.4737848E+11              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02  1.8166375E-02  3.1213918E+06 -1.8375033E+04 -1.8863677E+02  3.6925014E+11              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02  1.4301467E-02  2.9849751E+06 -1.9687254E+04 -1.7586919E+02  3.6959631E+11              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02  1.0855235E-02  2.8393576E+06 -2.0903457E+04 -1.6196493E+02  3.6993923E+11              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02  7.8068845E-03  2.6852642E+06 -2.2013876E+04 -1.4648473E+02  3.7029577E+11              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02  5.1344611E-03  2.5235019E+06 -2.3004089E+04 -1.2857440E+02  3.7066662E+11              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02  2.8149651E-03  2.3550037E+06 -2.3849204E+04 -1.0617968E+02  3.7102281E+11              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02  8.2451449E-04  2.1809354E+06 -2.4487174E+04 -7.1034258E+01  3.7136227E+11              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02 -8.6149026E-04  2.0031237E+06 -2.4479634E+04  7.3128557E+01  3.7168765E+11              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -2.2681154E-03  1.8290472E+06 -2.3850129E+04  1.0173387E+02  3.7198135E+11              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -3.4198413E-03  1.6601935E+06 -2.3060270E+04  1.1767141E+02  3.7221793E+11              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02 -4.3403465E-03  1.4973937E+06 -2.2173967E+04  1.2852394E+02  3.7239329E+11              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02 -5.0524031E-03  1.3412149E+06 -2.1220284E+04  1.3638796E+02  3.7253335E+11              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02 -5.5778225E-03  1.1920691E+06 -2.0217393E+04  1.4219301E+02  3.7262053E+11              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02 -5.9373979E-03  1.0502615E+06 -1.9178294E+04  1.4644547E+02  3.7265562E+11              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -6.1508718E-03  9.1601631E+05 -1.8113047E+04  1.4945655E+02  3.7267741E+11              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02 -6.2369265E-03  7.8949349E+05 -1.7029842E+04  1.5143369E+02  3.7268219E+11              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02 -6.2131627E-03  6.7079904E+05 -1.5935597E+04  1.5252340E+02  3.7268723E+11              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02 -6.0960923E-03  5.5999274E+05 -1.4836310E+04  1.5283391E+02  3.7268993E+11              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02 -5.9011286E-03  4.5709376E+05 -1.3737295E+04  1.5244801E+02  3.7269328E+11              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -5.6425852E-03  3.6208498E+05 -1.2643332E+04  1.5143085E+02  3.7269389E+11              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02 -5.3336775E-03  2.7491630E+05 -1.1558774E+04  1.4983500E+02  3.7269484E+11              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02 -4.9865302E-03  1.9550742E+05 -1.0487635E+04  1.4770365E+02  3.7269555E+11              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02 -4.6121889E-03  1.2375005E+05 -9.4336394E+03  1.4507301E+02  3.7269555E+11              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02 -4.2206346E-03  5.9509830E+04 -8.4002710E+03  1.4197376E+02  3.7269555E+11              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -3.8208028E-03  2.6278722E+03 -7.3908092E+03  1.3843230E+02  3.7269555E+11              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02 -3.4206055E-03 -4.7077828E+04 -6.4083557E+03  1.3447143E+02  3.7269555E+11              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02 -3.0269564E-03 -8.9811220E+04 -5.4558590E+03  1.3011100E+02  3.7269555E+11              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02 -2.6457997E-03 -1.2579716E+05 -4.5361340E+03  1.2536817E+02  3.7269555E+11              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02 -2.2821406E-03 -1.5528051E+05 -3.6518813E+03  1.2025757E+02  3.7269555E+11              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02 -1.9400803E-03 -1.7852539E+05 -2.8057056E+03  1.1479124E+02  3.7269555E+11              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02 -1.6228519E-03 -1.9581453E+05 -2.0001356E+03  1.0897822E+02  3.7269555E+11              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02 -1.3328603E-03 -2.0744879E+05 -1.2376483E+03  1.0282381E+02  3.7269555E+11              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02 -1.0717237E-03 -2.1374689E+05 -5.2070184E+02  9.6327982E+01  3.7269555E+11              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02 -8.4031822E-04 -2.1504540E+05  1.4821668E+02  8.9482718E+01  3.7269555E+11              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02 -6.3882442E-04 -2.1169915E+05  7.6651475E+02  8.2266745E+01  3.7269555E+11              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02 -4.6677685E-04 -2.0408230E+05  1.3313619E+03  7.4635237E+01  3.7269555E+11              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02 -3.2311607E-04 -1.9259068E+05  1.8394393E+03  6.6497376E+01  3.7269555E+11              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02 -2.0624364E-04 -1.7764648E+05  2.2864084E+03  5.7660716E+01  3.7269555E+11              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02 -1.1408091E-04 -1.5970821E+05  2.6655619E+03  4.7659696E+01  3.7269555E+11              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02 -4.4132752E-05 -1.3929481E+05  2.9629443E+03  3.4946536E+01  3.7269555E+11              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02  6.4402247E-06 -1.1706591E+05  3.0655671E+03 -6.4402247E+00  3.7269555E+11              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02  4.0729946E-05 -9.5167619E+04  2.9178594E+03 -3.4589684E+01  3.7269555E+11              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02  6.1782349E-05 -7.5059807E+04  2.6493377E+03 -3.9999670E+01  3.7269555E+11              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02  7.2394325E-05 -5.7023489E+04  2.3525074E+03 -4.2453196E+01  3.7269555E+11              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02  7.5074633E-05 -4.1186359E+04  2.0439362E+03 -4.3261013E+01  3.7269555E+11              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02  7.2026134E-05 -2.7590733E+04  1.7335588E+03 -4.2954946E+01  3.7269555E+11              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02  6.5139909E-05 -1.6221125E+04  1.4283741E+03 -4.1818587E+01  3.7269555E+11              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02  5.5997410E-05 -7.0189410E+03  1.1337268E+03 -4.0027884E+01  3.7269555E+11              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02  4.5878612E-05  1.0839287E+02  8.5389542E+02 -3.7703049E+01  3.7269555E+11              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02  3.5774892E-05  5.2811976E+03  5.9241318E+02 -3.4930907E+01  3.7269555E+11              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02  2.6405759E-05  8.6430373E+03  3.5227645E+02 -3.1773740E+01  3.7269555E+11              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02  1.8238827E-05  1.0357486E+04  1.3612792E+02 -2.8267521E+01  3.7269555E+11              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02  1.1512567E-05  1.0606258E+04 -5.3481354E+01 -2.4401721E+01  3.7269555E+11              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02  6.2615814E-06  9.5897497E+03 -1.6386924E+02 -6.2615814E+00  3.7269555E+11              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02  2.3444804E-06  8.2483744E+03 -1.9485106E+02 -2.3444804E+00  3.7269555E+11              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02 -4.2531500E-07  6.7852318E+03 -2.0176006E+02  4.2531500E-01  3.7269555E+11              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02 -2.2513201E-06  5.3439487E+03 -1.9212417E+02  2.2513201E+00  3.7269555E+11              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02 -3.3340099E-06  4.0192254E+03 -1.7201699E+02  3.3340099E+00  3.7269555E+11              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02 -3.8576466E-06  2.8672254E+03 -1.4612702E+02  3.8576466E+00  3.7269555E+11              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -3.9824671E-06  1.9151260E+03 -1.1790261E+02  3.9824671E+00  3.7269555E+11              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02 -3.8409037E-06  1.1694244E+03 -8.9738478E+01  3.8409037E+00  3.7269555E+11              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02 -3.5366794E-06  6.2280275E+02 -6.3179179E+01  3.5366794E+00  3.7269555E+11              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02 -3.1458266E-06  2.5950522E+02 -3.9122157E+01  3.1458266E+00  3.7269555E+11              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02 -2.7188779E-06  5.9280119E+01 -1.8009222E+01  2.7188779E+00  3.7269555E+11              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02 -2.2836836E-06  0.0000000E+00  0.0000000E+00  2.2836836E+00  3.7269555E+11              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  1.7922695E-01 -3.8185713E+06  4.0000000E+04 -8.6930876E+01  1.4070203E+11              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  1.7852350E-01 -3.5326839E+06  3.9348399E+04 -9.4069331E+01  1.4070203E+11              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  1.7651847E-01 -3.2514127E+06  3.8646236E+04 -1.0097601E+02  1.6104668E+11              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  1.7346683E-01 -2.9751668E+06  3.7895213E+04 -1.0764156E+02  3.6961721E+11              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  1.6999791E-01 -2.7044175E+06  3.7096743E+04 -1.1415547E+02  3.7025231E+11              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  1.6615034E-01 -2.4395104E+06  3.6251974E+04 -1.2050279E+02  3.7083695E+11              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  1.6196175E-01 -2.1807819E+06  3.5362155E+04 -1.2666911E+02  3.7136166E+11              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  1.5746873E-01 -1.9285590E+06  3.4428640E+04 -1.3264053E+02  3.7181473E+11              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  1.5270682E-01 -1.6831585E+06  3.3452881E+04 -1.3840362E+02  3.7218224E+11              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  1.4771048E-01 -1.4448859E+06  3.2436425E+04 -1.4394534E+02  3.7244938E+11              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.4251302E-01 -1.2140352E+06  3.1380911E+04 -1.4925307E+02  3.7260604E+11              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  1.3714666E-01 -9.9088799E+05  3.0288067E+04 -1.5431450E+02  3.7266554E+11              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  1.3164246E-01 -7.7571289E+05  2.9159712E+04 -1.5911767E+02  3.7268278E+11              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  1.2603035E-01 -5.6876488E+05  2.7997745E+04 -1.6365093E+02  3.7268966E+11              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  1.2033914E-01 -3.7028471E+05  2.6804151E+04 -1.6790291E+02  3.7269382E+11              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  1.1459641E-01 -1.8049832E+05  2.5580995E+04 -1.7186256E+02  3.7269555E+11              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  1.0882859E-01  3.8373139E+02  2.4330421E+04 -1.7551907E+02  3.7269555E+11              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  1.0306081E-01  1.7216686E+05  2.3054650E+04 -1.7886188E+02  3.7269555E+11              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  9.7316986E-02  3.3467301E+05  2.1755977E+04 -1.8188068E+02  3.7269415E+11              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02  9.1619711E-02  4.8774115E+05  2.0436771E+04 -1.8456534E+02  3.7269238E+11              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  8.5990278E-02  6.3122785E+05  1.9099474E+04 -1.8690595E+02  3.7268811E+11              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02  8.0448648E-02  7.6500779E+05  1.7746599E+04 -1.8889276E+02  3.7268334E+11              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  7.5013430E-02  8.8897425E+05  1.6380727E+04 -1.9051618E+02  3.7267835E+11              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02  6.9701869E-02  1.0030396E+06  1.5004508E+04 -1.9176672E+02  3.7266363E+11              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  6.4529838E-02  1.1071359E+06  1.3620662E+04 -1.9263498E+02  3.7264716E+11              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  5.9511823E-02  1.2012152E+06  1.2231974E+04 -1.9311162E+02  3.7261513E+11              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02  5.4660928E-02  1.2852501E+06  1.0841298E+04 -1.9318728E+02  3.7256418E+11              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02  4.9988867E-02  1.3592344E+06  9.4515551E+03 -1.9285253E+02  3.7252455E+11              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02  4.5505955E-02  1.4231835E+06  8.0657340E+03 -1.9209779E+02  3.7247554E+11              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02  4.1221117E-02  1.4771346E+06  6.6989472E+03 -1.8756521E+02  3.7241557E+11              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  3.7141896E-02  1.5213211E+06  5.3681981E+03 -1.8208731E+02  3.7236964E+11              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02  3.3274467E-02  1.5560259E+06  4.0775492E+03 -1.7642630E+02  3.7233540E+11              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02  2.9623683E-02  1.5815415E+06  2.8283247E+03 -1.7058050E+02  3.7231118E+11              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02  2.6193111E-02  1.5981701E+06  1.6218644E+03 -1.6454738E+02  3.7229581E+11              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02  2.2985074E-02  1.6062241E+06  3.0899822E+02 -2.0013766E+02  3.7228848E+11              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02  2.0000698E-02  1.6038582E+06 -1.1061833E+03 -1.9296832E+02  3.7229060E+11              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02  1.7239654E-02  1.5914441E+06 -2.4684923E+03 -1.8545085E+02  3.7230194E+11              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02  1.4700205E-02  1.5693720E+06 -3.7753637E+03 -1.7756897E+02  3.7232255E+11              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02  1.2379266E-02  1.5380509E+06 -5.0240913E+03 -1.6929980E+02  3.7235282E+11              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02  1.0272459E-02  1.4979106E+06 -6.2117691E+03 -1.6061070E+02  3.7239348E+11              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02  8.3741728E-03  1.4494025E+06 -7.3352029E+03 -1.5145426E+02  3.7244564E+11              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02  6.6776260E-03  1.3930026E+06 -8.3907727E+03 -1.4175956E+02  3.7250776E+11              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02  5.1749362E-03  1.3292152E+06 -9.3742064E+03 -1.3141647E+02  3.7253997E+11              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02  3.8572104E-03  1.2585782E+06 -1.0280187E+04 -1.2024480E+02  3.7257945E+11              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02  2.7146009E-03  1.1816726E+06 -1.1101599E+04 -1.0792531E+02  3.7262782E+11              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02  1.7363857E-03  1.0991393E+06 -1.1827877E+04 -9.3818365E+01  3.7264827E+11              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02  9.1107442E-04  1.0117119E+06 -1.2440386E+04 -7.6323239E+01  3.7266207E+11              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02  2.2649961E-04  9.2029970E+05 -1.2889100E+04 -4.8319368E+01  3.7267729E+11              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02 -3.3006005E-04  8.2635706E+05 -1.2863198E+04  5.5514236E+01  3.7268067E+11              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02 -7.7167319E-04  7.3526928E+05 -1.2396069E+04  7.4243850E+01  3.7268476E+11              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -1.1110113E-03  6.4800985E+05 -1.1824453E+04  8.4538405E+01  3.7268772E+11              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02 -1.3602126E-03  5.6511487E+05 -1.1191782E+04  9.1203390E+01  3.7268979E+11              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02 -1.5308083E-03  4.8693215E+05 -1.0519046E+04  9.5667973E+01  3.7269239E+11              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02 -1.6336737E-03  4.1369530E+05 -9.8197342E+03  9.8585184E+01  3.7269353E+11              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02 -1.6789959E-03  3.4555761E+05 -9.1036829E+03  1.0031797E+02  3.7269404E+11              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -1.6762526E-03  2.8261079E+05 -8.3786031E+03  1.0109307E+02  3.7269473E+11              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02 -1.6341996E-03  2.2489677E+05 -7.6508382E+03  1.0106386E+02  3.7269555E+11              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02 -1.5608647E-03  1.7241564E+05 -6.9257836E+03  1.0034018E+02  3.7269555E+11              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02 -1.4635476E-03  1.2513135E+05 -6.2081434E+03  9.9004332E+01  3.7269555E+11              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02 -1.3488254E-03  8.2975967E+04 -5.5020952E+03  9.7120153E+01  3.7269555E+11              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -1.2225617E-03  4.5852983E+04 -4.8114037E+03  9.4738611E+01  3.7269555E+11              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02 -1.0899200E-03  1.3639973E+04 -4.1394999E+03  9.1901331E+01  3.7269555E+11              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02 -9.5538113E-04 -1.3809251E+04 -3.4895406E+03  8.8642910E+01  3.7269555E+11              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02 -8.2276305E-04 -3.6662843E+04 -2.8644535E+03  8.4992408E+01  3.7269555E+11              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02 -6.9524457E-04 -5.5109409E+04 -2.2669734E+03  8.0974270E+01  3.7269555E+11              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02 -5.7539152E-04 -6.9356735E+04 -1.6996746E+03  7.6608725E+01  3.7269555E+11              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02 -4.6518563E-04 -7.9630735E+04 -1.1650013E+03  7.1911654E+01  3.7269555E+11              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02 -3.6605596E-04 -8.6174621E+04 -6.6530206E+02  6.6893688E+01  3.7269555E+11              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02 -2.7891273E-04 -8.9248340E+04 -2.0287594E+02  6.1558012E+01  3.7269555E+11              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02 -2.0418348E-04 -8.9128409E+04  2.1995699E+02  5.5895580E+01  3.7269555E+11              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02 -1.4185152E-04 -8.6108371E+04  6.0072917E+02  4.9874469E+01  3.7269555E+11              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02 -9.1496780E-05 -8.0500446E+04  9.3656744E+02  4.3413939E+01  3.7269555E+11              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02 -5.2339235E-05 -7.2639703E+04  1.2235718E+03  3.6309510E+01  3.7269555E+11              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02 -2.3285493E-05 -6.2894654E+04  1.4548549E+03  2.7935786E+01  3.7269555E+11              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02 -2.9800673E-06 -5.1699664E+04  1.5661520E+03  2.9800673E+00  3.7269555E+11              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02  1.0134205E-05 -4.0348749E+04  1.4998091E+03 -2.1408649E+01  3.7269555E+11              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02  1.7636178E-05 -3.0106536E+04  1.3292796E+03 -2.5960659E+01  3.7269555E+11              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02  2.0950490E-05 -2.1209286E+04  1.1361118E+03 -2.7697072E+01  3.7269555E+11              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02  2.1314700E-05 -1.3747262E+04  9.3539896E+02 -2.8056483E+01  3.7269555E+11              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02  1.9766739E-05 -7.7393043E+03  7.3520180E+02 -2.7553839E+01  3.7269555E+11              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02  1.7142280E-05 -3.1595220E+03  5.4075034E+02 -2.6460456E+01  3.7269555E+11              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02  1.4078349E-05  4.8638190E+01  3.5566461E+02 -2.4952247E+01  3.7269555E+11              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02  1.1021183E-05  1.9632726E+03  1.8247339E+02 -2.3156425E+01  3.7269555E+11              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02  8.2370978E-06  2.6774232E+03  6.9456705E+01 -8.2370978E+00  3.7269555E+11              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02  5.8254283E-06  2.9644883E+03  1.8831611E+01 -5.8254283E+00  3.7269555E+11              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02  3.8261036E-06  2.9494806E+03 -1.5913904E+01 -3.8261036E+00  3.7269555E+11              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02  2.2370362E-06  2.7360457E+03 -3.7741208E+01 -2.2370362E+00  3.7269555E+11              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02  1.0285385E-06  2.4065668E+03 -4.9497277E+01 -1.0285385E+00  3.7269555E+11              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02  1.5478160E-07  2.0237014E+03 -5.3757229E+01 -1.5478160E-01  3.7269555E+11              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02 -4.3748903E-07  1.6327559E+03 -5.2739482E+01  4.3748903E-01  3.7269555E+11              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02 -8.0265186E-07  1.2644443E+03 -4.8274975E+01  8.0265186E-01  3.7269555E+11              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02 -9.9193710E-07  9.3770712E+02 -4.1814455E+01  9.9193710E-01  3.7269555E+11              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02 -1.0507922E-06  6.6236583E+02 -3.4460629E+01  1.0507922E+00  3.7269555E+11              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02 -1.0175156E-06  4.4147917E+02 -2.7014721E+01  1.0175156E+00  3.7269555E+11              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02 -9.2283167E-07  2.7332825E+02 -2.0029471E+01  9.2283167E-01  3.7269555E+11              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -7.9012917E-07  1.5300932E+02 -1.3862812E+01  7.9012917E-01  3.7269555E+11              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02 -6.3614386E-07  7.3646422E+01 -8.7282289E+00  6.3614386E-01  3.7269555E+11              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02 -4.7191473E-07  2.7259177E+01 -4.7392180E+00  4.7191473E-01  3.7269555E+11              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02 -3.0389399E-07  5.3352337E+00 -1.9463066E+00  3.0389399E-01  3.7269555E+11              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02 -1.3513114E-07 -8.3499396E-01 -3.6581610E-01  1.3513114E-01  3.7269555E+11              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02  3.3515559E-08  0.0000000E+00  0.0000000E+00 -3.3515559E-02  3.7269555E+11              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  4.0000000E+04  8.8497218E-01  3.9163281E+06  4.0000000E+04 -4.9001439E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  4.0000000E+04  1.7922695E-01 -3.8185713E+06  4.0000000E+04  3.8549411E-18                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
