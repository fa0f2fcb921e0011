    3    1    0    0                                                                                    Line 1 : i_Analysis_Type, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3d : Total number of axial thrusts for elastic section
  150            0.0000000E+00  1.1089890E+11                                                           Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section
  7.3932600E+08  7.3932600E+07  1.0000000E+01                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  1.4786520E+09  7.3932600E+07  2.0000000E+01                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  2.2179780E+09  7.3932600E+07  3.0000000E+01                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  2.9573040E+09  7.3932600E+07  4.0000000E+01                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  3.6966300E+09  7.3932600E+07  5.0000000E+01                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  4.4359560E+09  7.3932600E+07  6.0000000E+01                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  5.1752820E+09  7.3932600E+07  7.0000000E+01                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  5.9146080E+09  7.3932600E+07  8.0000000E+01                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  6.6539340E+09  7.3932600E+07  9.0000000E+01                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  7.3932600E+09  7.3932600E+07  1.0000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  8.1325860E+09  7.3932600E+07  1.1000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  8.8719120E+09  7.3932600E+07  1.2000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  9.6112380E+09  7.3932600E+07  1.3000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  1.0350564E+10  7.3932600E+07  1.4000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  1.1089890E+10  7.3932600E+07  1.5000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  1.1829216E+10  7.3932600E+07  1.6000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  1.2568542E+10  7.3932600E+07  1.7000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  1.3307868E+10  7.3932600E+07  1.8000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  1.4047194E+10  7.3932600E+07  1.9000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  1.4786520E+10  7.3932600E+07  2.0000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  1.5525846E+10  7.3932600E+07  2.1000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  1.6265172E+10  7.3932600E+07  2.2000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  1.7004498E+10  7.3932600E+07  2.3000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  1.7743824E+10  7.3932600E+07  2.4000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  1.8483150E+10  7.3932600E+07  2.5000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  1.9222476E+10  7.3932600E+07  2.6000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  1.9961802E+10  7.3932600E+07  2.7000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  2.0701128E+10  7.3932600E+07  2.8000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  2.1440454E+10  7.3932600E+07  2.9000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  2.2179780E+10  7.3932600E+07  3.0000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  2.2919106E+10  7.3932600E+07  3.1000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  2.3658432E+10  7.3932600E+07  3.2000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  2.4397758E+10  7.3932600E+07  3.3000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  2.5137084E+10  7.3932600E+07  3.4000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  2.5876410E+10  7.3932600E+07  3.5000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  2.6615736E+10  7.3932600E+07  3.6000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  2.7355062E+10  7.3932600E+07  3.7000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  2.8094388E+10  7.3932600E+07  3.8000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  2.8833714E+10  7.3932600E+07  3.9000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  2.9573040E+10  7.3932600E+07  4.0000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  3.0312366E+10  7.3932600E+07  4.1000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  3.1051692E+10  7.3932600E+07  4.2000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  3.1791018E+10  7.3932600E+07  4.3000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  3.2530344E+10  7.3932600E+07  4.4000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  3.3269670E+10  7.3932600E+07  4.5000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  3.4008996E+10  7.3932600E+07  4.6000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  3.4748322E+10  7.3932600E+07  4.7000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  3.5487648E+10  7.3932600E+07  4.8000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  3.6226974E+10  7.3932600E+07  4.9000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  3.6966300E+10  7.3932600E+07  5.0000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  3.7705626E+10  7.3932600E+07  5.1000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  3.8444952E+10  7.3932600E+07  5.2000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  3.9184278E+10  7.3932600E+07  5.3000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  3.9923604E+10  7.3932600E+07  5.4000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  4.0662930E+10  7.3932600E+07  5.5000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  4.1402256E+10  7.3932600E+07  5.6000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  4.2141582E+10  7.3932600E+07  5.7000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  4.2880908E+10  7.3932600E+07  5.8000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  4.3620234E+10  7.3932600E+07  5.9000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  4.4359560E+10  7.3932600E+07  6.0000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  4.5098886E+10  7.3932600E+07  6.1000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  4.5838212E+10  7.3932600E+07  6.2000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  4.6577538E+10  7.3932600E+07  6.3000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  4.7316864E+10  7.3932600E+07  6.4000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  4.8056190E+10  7.3932600E+07  6.5000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  4.8795516E+10  7.3932600E+07  6.6000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  4.9534842E+10  7.3932600E+07  6.7000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  5.0274168E+10  7.3932600E+07  6.8000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  5.1013494E+10  7.3932600E+07  6.9000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  5.1752820E+10  7.3932600E+07  7.0000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  5.2492146E+10  7.3932600E+07  7.1000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  5.3231472E+10  7.3932600E+07  7.2000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  5.3970798E+10  7.3932600E+07  7.3000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  5.4710124E+10  7.3932600E+07  7.4000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  5.5449450E+10  7.3932600E+07  7.5000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  5.6188776E+10  7.3932600E+07  7.6000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  5.6928102E+10  7.3932600E+07  7.7000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  5.7667428E+10  7.3932600E+07  7.8000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  5.8406754E+10  7.3932600E+07  7.9000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  5.9146080E+10  7.3932600E+07  8.0000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  5.9885406E+10  7.3932600E+07  8.1000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  6.0624732E+10  7.3932600E+07  8.2000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  6.1364058E+10  7.3932600E+07  8.3000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  6.2103384E+10  7.3932600E+07  8.4000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  6.2842710E+10  7.3932600E+07  8.5000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  6.3582036E+10  7.3932600E+07  8.6000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  6.4321362E+10  7.3932600E+07  8.7000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  6.5060688E+10  7.3932600E+07  8.8000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  6.5800014E+10  7.3932600E+07  8.9000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  6.6539340E+10  7.3932600E+07  9.0000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  6.7278666E+10  7.3932600E+07  9.1000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  6.8017992E+10  7.3932600E+07  9.2000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  6.8757318E+10  7.3932600E+07  9.3000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  6.9496644E+10  7.3932600E+07  9.4000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  7.0235970E+10  7.3932600E+07  9.5000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  7.0975296E+10  7.3932600E+07  9.6000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  7.1714622E+10  7.3932600E+07  9.7000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  7.2453948E+10  7.3932600E+07  9.8000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  7.3193274E+10  7.3932600E+07  9.9000000E+02                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  7.3932600E+10  7.3932600E+07  1.0000000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  7.4671926E+10  7.3932600E+07  1.0100000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  7.5411252E+10  7.3932600E+07  1.0200000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  7.6150578E+10  7.3932600E+07  1.0300000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  7.6889904E+10  7.3932600E+07  1.0400000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  7.7629230E+10  7.3932600E+07  1.0500000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  7.8368556E+10  7.3932600E+07  1.0600000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  7.9107882E+10  7.3932600E+07  1.0700000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  7.9847208E+10  7.3932600E+07  1.0800000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  8.0586534E+10  7.3932600E+07  1.0900000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  8.1325860E+10  7.3932600E+07  1.1000000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  8.2065186E+10  7.3932600E+07  1.1100000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  8.2804512E+10  7.3932600E+07  1.1200000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  8.3543838E+10  7.3932600E+07  1.1300000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  8.4283164E+10  7.3932600E+07  1.1400000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  8.5022490E+10  7.3932600E+07  1.1500000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  8.5761816E+10  7.3932600E+07  1.1600000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  8.6501142E+10  7.3932600E+07  1.1700000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  8.7240468E+10  7.3932600E+07  1.1800000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  8.7979794E+10  7.3932600E+07  1.1900000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  8.8719120E+10  7.3932600E+07  1.2000000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  8.9458446E+10  7.3932600E+07  1.2100000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  9.0197772E+10  7.3932600E+07  1.2200000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  9.0937098E+10  7.3932600E+07  1.2300000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  9.1676424E+10  7.3932600E+07  1.2400000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  9.2415750E+10  7.3932600E+07  1.2500000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  9.3155076E+10  7.3932600E+07  1.2600000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  9.3894402E+10  7.3932600E+07  1.2700000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
  9.4633728E+10  7.3932600E+07  1.2800000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=128
  9.5373054E+10  7.3932600E+07  1.2900000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=129
  9.6112380E+10  7.3932600E+07  1.3000000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=130
  9.6851706E+10  7.3932600E+07  1.3100000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=131
  9.7591032E+10  7.3932600E+07  1.3200000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=132
  9.8330358E+10  7.3932600E+07  1.3300000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=133
  9.9069684E+10  7.3932600E+07  1.3400000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=134
  9.9809010E+10  7.3932600E+07  1.3500000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=135
  1.0054834E+11  7.3932600E+07  1.3600000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=136
  1.0128766E+11  7.3932600E+07  1.3700000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=137
  1.0202699E+11  7.3932600E+07  1.3800000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=138
  1.0276631E+11  7.3932600E+07  1.3900000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=139
  1.0350564E+11  7.3932600E+07  1.4000000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=140
  1.0424497E+11  7.3932600E+07  1.4100000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=141
  1.0498429E+11  7.3932600E+07  1.4200000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=142
  1.0572362E+11  7.3932600E+07  1.4300000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=143
  1.0646294E+11  7.3932600E+07  1.4400000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=144
  1.0720227E+11  7.3932600E+07  1.4500000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=145
  1.0794160E+11  7.3932600E+07  1.4600000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=146
  1.0868092E+11  7.3932600E+07  1.4700000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=147
  1.0942025E+11  7.3932600E+07  1.4800000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=148
  1.1015957E+11  7.3932600E+07  1.4900000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=149
  1.1089890E+11  7.3932600E+07  1.5000000E+03                                                           Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=150
    3                                                                           Line 6 : number of output p-y curves
  0.0000000E+00   17                                                                                    Line 7:  p-y curve depth in cemented silt (in), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y, p, for cemented c-phi
  3.3333333E-02  0.0000000E+00                                                                          Line 8(2): y, p, for cemented c-phi
  6.6666667E-02  0.0000000E+00                                                                          Line 8(3): y, p, for cemented c-phi
  1.0000000E-01  0.0000000E+00                                                                          Line 8(4): y, p, for cemented c-phi
  1.3333333E-01  0.0000000E+00                                                                          Line 8(5): y, p, for cemented c-phi
  1.6666667E-01  0.0000000E+00                                                                          Line 8(6): y, p, for cemented c-phi
  2.0000000E-01  0.0000000E+00                                                                          Line 8(7): y, p, for cemented c-phi
  2.3333333E-01  0.0000000E+00                                                                          Line 8(8): y, p, for cemented c-phi
  2.6666667E-01  0.0000000E+00                                                                          Line 8(9): y, p, for cemented c-phi
  3.0000000E-01  0.0000000E+00                                                                          Line 8(10): y, p, for cemented c-phi
  3.3333333E-01  0.0000000E+00                                                                          Line 8(11): y, p, for cemented c-phi
  3.6666667E-01  0.0000000E+00                                                                          Line 8(12): y, p, for cemented c-phi
  4.0000000E-01  0.0000000E+00                                                                          Line 8(13): y, p, for cemented c-phi
  9.0000000E-01  0.0000000E+00                                                                          Line 8(14): y, p, for cemented c-phi
  9.4500000E-01  0.0000000E+00                                                                          Line 8(15): y, p, for cemented c-phi
  9.9000000E-01  0.0000000E+00                                                                          Line 8(16): y, p, for cemented c-phi
  1.0350000E+00  0.0000000E+00                                                                          Line 8(17): y, p, for cemented c-phi
  9.6000000E+01   17                                                                                    Line 7:  p-y curve depth in cemented silt (in), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y, p, for cemented c-phi
  3.3333333E-02  1.0880000E+03                                                                          Line 8(2): y, p, for cemented c-phi
  6.6666667E-02  2.1760000E+03                                                                          Line 8(3): y, p, for cemented c-phi
  1.0000000E-01  3.2640000E+03                                                                          Line 8(4): y, p, for cemented c-phi
  1.3333333E-01  4.3520000E+03                                                                          Line 8(5): y, p, for cemented c-phi
  1.6666667E-01  4.8442830E+03                                                                          Line 8(6): y, p, for cemented c-phi
  2.0000000E-01  4.5778314E+03                                                                          Line 8(7): y, p, for cemented c-phi
  2.3333333E-01  4.3640166E+03                                                                          Line 8(8): y, p, for cemented c-phi
  2.6666667E-01  4.1868911E+03                                                                          Line 8(9): y, p, for cemented c-phi
  3.0000000E-01  4.0366322E+03                                                                          Line 8(10): y, p, for cemented c-phi
  3.3333333E-01  3.9067963E+03                                                                          Line 8(11): y, p, for cemented c-phi
  3.6666667E-01  3.7929466E+03                                                                          Line 8(12): y, p, for cemented c-phi
  4.0000000E-01  3.6919095E+03                                                                          Line 8(13): y, p, for cemented c-phi
  9.0000000E-01  2.2599235E+03                                                                          Line 8(14): y, p, for cemented c-phi
  9.4500000E-01  2.2599235E+03                                                                          Line 8(15): y, p, for cemented c-phi
  9.9000000E-01  2.2599235E+03                                                                          Line 8(16): y, p, for cemented c-phi
  1.0350000E+00  2.2599235E+03                                                                          Line 8(17): y, p, for cemented c-phi
  2.4000000E+02   17                                                                                    Line 7:  p-y curve depth in stiff clay w/o free water, no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y, p, for stiff clay w/o water
  4.8000000E-05  3.8333334E+01                                                                          Line 8(2): y, p, for stiff clay w/o water
  2.4000000E-04  1.9166667E+02                                                                          Line 8(3): y, p, for stiff clay w/o water
  4.8000000E-04  3.8333333E+02                                                                          Line 8(4): y, p, for stiff clay w/o water
  2.4000000E-03  5.7321703E+02                                                                          Line 8(5): y, p, for stiff clay w/o water
  4.8000000E-03  6.8167377E+02                                                                          Line 8(6): y, p, for stiff clay w/o water
  2.4000000E-02  1.0193400E+03                                                                          Line 8(7): y, p, for stiff clay w/o water
  4.8000000E-02  1.2122064E+03                                                                          Line 8(8): y, p, for stiff clay w/o water
  1.2000000E-01  1.5242689E+03                                                                          Line 8(9): y, p, for stiff clay w/o water
  2.4000000E-01  1.8126714E+03                                                                          Line 8(10): y, p, for stiff clay w/o water
  3.6000000E-01  2.0060507E+03                                                                          Line 8(11): y, p, for stiff clay w/o water
  4.8000000E-01  2.1556417E+03                                                                          Line 8(12): y, p, for stiff clay w/o water
  1.2000000E+00  2.7105760E+03                                                                          Line 8(13): y, p, for stiff clay w/o water
  2.4000000E+00  3.2234363E+03                                                                          Line 8(14): y, p, for stiff clay w/o water
  4.8000000E+00  3.8333333E+03                                                                          Line 8(15): y, p, for stiff clay w/o water
  4.9199999E+00  3.8333333E+03                                                                          Line 8(16): y, p, for stiff clay w/o water
  5.0399998E+00  3.8333333E+03                                                                          Line 8(17): y, p, for stiff clay w/o water
    2  101    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  6.6134635E-02  1.5833367E-07  2.0000000E+04  0.0000000E+00  7.3931247E+10              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  5.9310086E-02  1.4400000E+05  1.9477312E+04 -1.4519109E+02  7.3931247E+10              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  5.2586509E-02  2.8047329E+05  1.8027755E+04 -2.5746355E+02  7.3931247E+10              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  4.6059597E-02  4.0359968E+05  1.5883145E+04 -3.3826168E+02  7.3931247E+10              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  3.9815686E-02  5.0919058E+05  1.3261852E+04 -3.8987520E+02  7.3931247E+10              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  3.3928816E-02  5.9457034E+05  1.0363262E+04 -4.1528871E+02  7.3931247E+10              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  2.8458853E-02  6.5842154E+05  7.3634093E+03 -4.1800364E+02  7.3931247E+10              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  2.3450571E-02  7.0060344E+05  4.4119398E+03 -4.0184898E+02  7.3931247E+10              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  1.8933546E-02  7.2195348E+05  1.6304231E+03 -3.7079456E+02  7.3931247E+10              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  1.4922749E-02  7.2408153E+05 -8.8803813E+02 -3.2877800E+02  7.3931247E+10              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.1419672E-02  7.0916573E+05 -3.0780318E+03 -2.7955357E+02  7.3931247E+10              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  8.4138565E-03  6.7975787E+05 -4.9000706E+03 -2.2656833E+02  7.3931247E+10              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  5.8846818E-03  6.3860471E+05 -6.3380429E+03 -1.7286841E+02  7.3931247E+10              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  3.8032916E-03  5.8849005E+05 -7.3960986E+03 -1.2103595E+02  7.3931247E+10              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  2.1345460E-03  5.3210089E+05 -8.0951866E+03 -7.3155160E+01  7.3931247E+10              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  8.3890524E-04  4.7191937E+05 -8.4694417E+03 -3.0804600E+01  7.3931247E+10              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02 -1.2582941E-04  4.1014093E+05 -8.5625957E+03  4.9284865E+00  7.3931247E+10              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02 -8.0297652E-04  3.4861799E+05 -8.4245532E+03  3.3416671E+01  7.3931247E+10              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02 -1.2356755E-03  2.8882737E+05 -8.1082375E+03  5.4448804E+01  7.3931247E+10              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02 -1.4658510E-03  2.3185937E+05 -7.6667750E+03  6.8179662E+01  7.3931247E+10              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02 -1.5334486E-03  1.7842581E+05 -7.1510487E+03  7.5077642E+01  7.3931247E+10              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02 -1.4759354E-03  1.2888427E+05 -6.6076196E+03  7.5874887E+01  7.3931247E+10              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02 -1.3280496E-03  8.3276084E+04 -6.0769856E+03  7.1523440E+01  7.3931247E+10              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02 -1.1217713E-03  4.1375676E+04 -5.5921245E+03  6.3160211E+01  7.3931247E+10              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02 -8.8648069E-04  2.7494921E+03 -5.1772506E+03  5.2082514E+01  7.3931247E+10              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02 -6.4926216E-04 -3.3176734E+04 -4.1453345E+03  2.3456087E+02  7.3931247E+10              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02 -4.3530689E-04 -5.6943324E+04 -2.0733499E+03  3.4099040E+02  7.3931247E+10              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02 -2.6127982E-04 -6.3032972E+04 -1.0701568E+02  2.0521353E+02  7.3931247E+10              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02 -1.3145098E-04 -5.8484350E+04  1.0044166E+03  1.0351764E+02  7.3931247E+10              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02 -4.2630884E-05 -4.8569373E+04  1.4982584E+03  3.3660636E+01  7.3931247E+10              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  1.2132750E-05 -3.6909429E+04  1.5848583E+03 -9.6050937E+00  7.3931247E+10              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02  4.1015787E-05 -2.5747413E+04  1.4330774E+03 -3.2556281E+01  7.3931247E+10              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02  5.1844943E-05 -1.6273115E+04  1.1673390E+03 -4.1259935E+01  7.3931247E+10              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02  5.1263521E-05 -8.9377319E+03  8.7154876E+02 -4.0904019E+01  7.3931247E+10              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02  4.4415033E-05 -3.7228130E+03  5.9637900E+02 -3.5532027E+01  7.3931247E+10              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02  3.4956138E-05 -3.4987436E+02  3.6752785E+02 -2.8037736E+01  7.3931247E+10              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02  2.5251914E-05  1.5695881E+03  1.9348771E+02 -2.0306748E+01  7.3931247E+10              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02  1.6648272E-05  2.4363487E+03  7.2061811E+01 -1.3422670E+01  7.3931247E+10              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02  9.7529788E-06  2.6072781E+03 -4.6409686E+00 -7.8836580E+00  7.3931247E+10              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02  4.6858881E-06  2.3695188E+03 -4.6693216E+01 -3.7975219E+00  7.3931247E+10              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02  1.2802850E-06  1.9348958E+03 -6.4109129E+01 -1.0402316E+00  7.3931247E+10              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02 -7.6858452E-07  1.4463473E+03 -6.5600088E+01  6.2607615E-01  7.3931247E+10              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02 -1.8032869E-06  9.9025456E+02 -5.8044550E+01  1.4726843E+00  7.3931247E+10              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02 -2.1436307E-06  6.1050578E+02 -4.6424535E+01  1.7550976E+00  7.3931247E+10              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -2.0558927E-06  3.2174125E+02 -3.4031021E+01  1.6875453E+00  7.3931247E+10              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -1.7425523E-06  1.2045908E+02 -2.2793547E+01  1.4339754E+00  7.3931247E+10              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02 -1.3447470E-06 -6.4858183E+00 -1.3637337E+01  1.1094163E+00  7.3931247E+10              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02 -9.5148944E-07 -7.5918573E+01 -6.8103783E+00  7.8696107E-01  7.3931247E+10              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02 -6.1146541E-07 -1.0455527E+02 -2.1520942E+00  5.0700675E-01  7.3931247E+10              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02 -3.4475470E-07 -1.0690873E+02  7.0480858E-01  2.8657735E-01  7.3931247E+10              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -1.5300754E-07 -9.4406023E+01  2.1955097E+00  1.2750628E-01  7.3931247E+10              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02 -2.7457124E-08 -7.5293390E+01  2.7371096E+00  2.2938139E-02  7.3931247E+10              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02  4.5298167E-08 -5.4991645E+01  2.6831129E+00 -3.7937215E-02  7.3931247E+10              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02  7.9493755E-08 -3.6656564E+01  2.3062691E+00 -6.6741633E-02  7.3931247E+10              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02  8.7986054E-08 -2.1781370E+01  1.7994014E+00 -7.4054930E-02  7.3931247E+10              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02  8.1205430E-08 -1.0745184E+01  1.2861422E+00 -6.8517083E-02  7.3931247E+10              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02  6.6890369E-08 -3.2609226E+00  8.3579951E-01 -5.6578105E-02  7.3931247E+10              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02  5.0288775E-08  1.2903294E+00  4.7861184E-01 -4.2640691E-02  7.3931247E+10              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02  3.4591950E-08  3.6310879E+00  2.1925398E-01 -2.9403158E-02  7.3931247E+10              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02  2.1441215E-08  4.4475868E+00  4.7631688E-02 -1.8269702E-02  7.3931247E+10              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02  1.1409092E-08  4.3169842E+00 -5.3222197E-02 -9.7452660E-03  7.3931247E+10              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02  4.4040036E-09  3.6811871E+00 -1.0188050E-01 -3.7709281E-03  7.3931247E+10              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02 -1.9865569E-11  2.8499051E+00 -1.1539445E-01  1.7051280E-05  7.3931247E+10              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02 -2.4454040E-09  2.0195070E+00 -1.0775843E-01  2.1040664E-03  7.3931247E+10              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02 -3.4548803E-09  1.2981837E+00 -8.9456387E-02  2.9798343E-03  7.3931247E+10              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02 -3.5540806E-09  7.3133503E-01 -6.7666907E-02  3.0727989E-03  7.3931247E+10              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02 -3.1404745E-09  3.2378024E-01 -4.6806551E-02  2.7217446E-03  7.3931247E+10              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02 -2.4998364E-09  5.7320698E-02 -2.9190032E-02  2.1717329E-03  7.3931247E+10              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02 -1.8190054E-09 -9.6556213E-02 -1.5669211E-02  1.5840506E-03  7.3931247E+10              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02 -1.2058789E-09 -1.6831594E-01 -6.1771548E-03  1.0526318E-03  7.3931247E+10              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02 -7.1077413E-10 -1.8550724E-01 -1.4874191E-04  6.2192737E-04  7.3931247E+10              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02 -3.4574559E-10 -1.7045783E-01  3.1818884E-03  3.0324770E-04  7.3931247E+10              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02 -1.0024072E-10 -1.3968805E-01  4.5908420E-03  8.8128305E-05  7.3931247E+10              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02  4.7315998E-11 -1.0434970E-01  4.7579939E-03 -4.1697224E-05  7.3931247E+10              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02  1.2170354E-10 -7.1172939E-02  4.2208666E-03 -1.0750480E-04  7.3931247E+10              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02  1.4618519E-10 -4.3569223E-02  3.3678840E-03 -1.2943481E-04  7.3931247E+10              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02  1.4011645E-10 -2.2675409E-02  2.4542467E-03 -1.2435335E-04  7.3931247E+10              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02  1.1814789E-10 -8.2280714E-03  1.6282060E-03 -1.0510239E-04  7.3931247E+10              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02  9.0409872E-11  7.7075773E-04  9.5962168E-04 -8.0615471E-05  7.3931247E+10              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02  6.3212305E-11  5.5904808E-03  4.6602039E-04 -5.6495998E-05  7.3931247E+10              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02  3.9934738E-11  7.4814514E-03  1.3384527E-04 -3.5774870E-05  7.3931247E+10              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02  2.1903105E-11  7.5178527E-03 -6.5746053E-05 -1.9667163E-05  7.3931247E+10              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02  9.1429301E-12  6.5347082E-03 -1.6617093E-04 -8.2286373E-06  7.3931247E+10              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02  9.6484067E-13  5.1249912E-03 -1.9892735E-04 -8.7036670E-07  7.3931247E+10              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02 -3.6196459E-12  3.6701544E-03 -1.9027872E-04  3.2727632E-06  7.3931247E+10              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02 -5.6306495E-12  2.3849776E-03 -1.6012678E-04  5.1027762E-06  7.3931247E+10              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02 -5.9693258E-12  1.3643288E-03 -1.2223709E-04  5.4221377E-06  7.3931247E+10              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02 -5.3513458E-12  6.2476354E-04 -8.5178357E-05  4.8719545E-06  7.3931247E+10              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02 -4.2952865E-12  1.3776043E-04 -5.3529305E-05  3.9194490E-06  7.3931247E+10              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02 -3.1426306E-12 -1.4605844E-04 -2.9072177E-05  2.8741977E-06  7.3931247E+10              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02 -2.0923898E-12 -2.8087892E-04 -1.1820179E-05  1.9180241E-06  7.3931247E+10              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02 -1.2390991E-12 -3.1626902E-04 -8.1697172E-07  1.1384223E-06  7.3931247E+10              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02 -6.0757366E-13 -2.9264331E-04  5.2954554E-06  5.5947409E-07  7.3931247E+10              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02 -1.8124738E-13 -2.4001446E-04  7.9117565E-06  1.6727623E-07  7.3931247E+10              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02  7.6782688E-14 -1.7871401E-04  8.2582646E-06 -7.1023987E-08  7.3931247E+10              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02  2.0949991E-13 -1.2109545E-04  7.3033723E-06 -1.9422388E-07  7.3931247E+10              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02  2.5730598E-13 -7.3545453E-05  5.7434778E-06 -2.3908014E-07  7.3931247E+10              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02  2.5354255E-13 -3.8389371E-05  4.0327879E-06 -2.3611151E-07  7.3931247E+10              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02  2.2286081E-13 -1.5473308E-05  2.4339741E-06 -2.0800343E-07  7.3931247E+10              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02  1.8132931E-13 -3.3401436E-06  1.0745353E-06 -1.6961846E-07  7.3931247E+10              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02  1.3745572E-13  0.0000000E+00  0.0000000E+00 -1.2886474E-07  7.3932600E+10              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  2.5296978E-02 -8.6159717E+05  2.0000000E+04  0.0000000E+00  7.3931247E+10              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  2.4994906E-02 -7.1759717E+05  1.9779725E+04 -6.1187529E+01  7.3931247E+10              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  2.4189660E-02 -5.7676913E+05  1.9133093E+04 -1.1843257E+02  7.3931247E+10              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  2.2979988E-02 -4.4208064E+05  1.8099181E+04 -1.6876503E+02  7.3931247E+10              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  2.1460333E-02 -3.1614092E+05  1.6735125E+04 -2.1013958E+02  7.3931247E+10              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  1.9719002E-02 -2.0109485E+05  1.5109724E+04 -2.4136058E+02  7.3931247E+10              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  1.7836665E-02 -9.8560899E+04  1.3297680E+04 -2.6198494E+02  7.3931247E+10              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  1.5885218E-02 -9.6082520E+03  1.1374582E+04 -2.7220910E+02  7.3931247E+10              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  1.3927034E-02  6.5233076E+04  9.4127395E+03 -2.7274703E+02  7.3931247E+10              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  1.2014591E-02  1.2593520E+05  7.4779106E+03 -2.6470546E+02  7.3931247E+10              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.0190452E-02  1.7291499E+05  5.6269067E+03 -2.4946227E+02  7.3931247E+10              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  8.4875602E-03  2.0696265E+05  3.9060517E+03 -2.2855302E+02  7.3931247E+10              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  6.9297888E-03  2.2916213E+05  2.3504107E+03 -2.0356948E+02  7.3931247E+10              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  5.5327041E-03  2.4080857E+05  9.8369861E+02 -1.7607278E+02  7.3931247E+10              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  4.3044725E-03  2.4332739E+05 -1.8124575E+02 -1.4752288E+02  7.3931247E+10              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  3.2468600E-03  2.3819863E+05 -1.1415370E+03 -1.1922470E+02  7.3931247E+10              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  2.3562706E-03  2.2688926E+05 -1.9029914E+03 -9.2290406E+01  7.3931247E+10              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  1.6247741E-03  2.1079555E+05 -2.4786566E+03 -6.7616597E+01  7.3931247E+10              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  1.0410857E-03  1.9119660E+05 -2.8872242E+03 -4.5874400E+01  7.3931247E+10              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02  5.9146287E-04  1.6921952E+05 -3.1514085E+03 -2.7510121E+01  7.3931247E+10              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  2.6049543E-04  1.4581632E+05 -3.2963588E+03 -1.2753856E+01  7.3931247E+10              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02  3.1773219E-05  1.2175196E+05 -3.3481529E+03 -1.6333976E+00  7.3931247E+10              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02 -1.1157749E-04  9.7602919E+04 -3.3324003E+03  6.0091172E+00  7.3931247E+10              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02 -1.8648981E-04  7.3765393E+04 -3.2729671E+03  1.0500122E+01  7.3931247E+10              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02 -2.0967843E-04  5.0472193E+04 -3.1908181E+03  1.2319027E+01  7.3931247E+10              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02 -1.9747634E-04  2.7817612E+04 -2.8243364E+03  8.9481469E+01  7.3931247E+10              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02 -1.6576877E-04  9.8017496E+03 -2.0347351E+03  1.2985221E+02  7.3931247E+10              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02 -1.2718829E-04 -1.4825740E+03 -1.2076423E+03  9.9895808E+01  7.3931247E+10              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02 -8.9647386E-05 -7.5882989E+03 -5.9386700E+02  7.0597318E+01  7.3931247E+10              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02 -5.7427331E-05 -1.0034259E+04 -1.7647947E+02  4.5343664E+01  7.3931247E+10              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02 -3.2243219E-05 -1.0129603E+04  7.8650899E+01  2.5525882E+01  7.3931247E+10              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02 -1.4161903E-05 -8.9016859E+03  2.1101171E+02  1.1241011E+01  7.3931247E+10              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02 -2.3223787E-06 -7.0910346E+03  2.5813297E+02  1.8482264E+00  7.3931247E+10              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02  4.5449690E-06 -5.1845712E+03  2.5173116E+02 -3.6265066E+00  7.3931247E+10              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02  7.7769368E-06 -3.4661059E+03  2.1627816E+02 -6.2215495E+00  7.3931247E+10              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02  8.5784988E-06 -2.0701657E+03  1.6911016E+02 -6.8806710E+00  7.3931247E+10              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02  7.9284771E-06 -1.0309196E+03  1.2138680E+02 -6.3758171E+00  7.3931247E+10              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02  6.5555829E-06 -3.2219574E+02  7.9406283E+01 -5.2854388E+00  7.3931247E+10              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02  4.9567676E-06  1.1253093E+02  4.5954510E+01 -4.0067206E+00  7.3931247E+10              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02  3.4368581E-06  3.3954920E+02  2.1503282E+01 -2.7852872E+00  7.3931247E+10              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02  2.1550378E-06  4.2217818E+02  5.1727622E+00 -1.7509682E+00  7.3931247E+10              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02  1.1692455E-06  4.1403697E+02 -4.5595358E+00 -9.5244788E-01  7.3931247E+10              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02  4.7377253E-07  3.5652087E+02 -9.3812395E+00 -3.8691424E-01  7.3931247E+10              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02  2.8289184E-08  2.7894713E+02 -1.0857513E+01 -2.3161770E-02  7.3931247E+10              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -2.2159866E-07  2.0017268E+02 -1.0286071E+01  1.8189557E-01  7.3931247E+10              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -3.3112703E-07  1.3082770E+02 -8.6502835E+00  2.7248995E-01  7.3931247E+10              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02 -3.4892005E-07  7.5608597E+01 -6.6330271E+00  2.8785905E-01  7.3931247E+10              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02 -3.1369693E-07  3.5312108E+01 -4.6627019E+00  2.5945351E-01  7.3931247E+10              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02 -2.5371325E-07  8.4656895E+00 -2.9713352E+00  2.1037057E-01  7.3931247E+10              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02 -1.8779348E-07 -7.4751189E+00 -1.6520292E+00  1.5610334E-01  7.3931247E+10              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -1.2711522E-07 -1.5323530E+01 -7.0871148E-01  1.0592935E-01  7.3931247E+10              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02 -7.7181687E-08 -1.7680564E+01 -9.5241895E-02  6.4478869E-02  7.3931247E+10              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02 -3.9645627E-08 -1.6695014E+01  2.5641360E-01  3.3203214E-02  7.3931247E+10              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02 -1.3815978E-08 -1.3988208E+01  4.1770397E-01  1.1599665E-02  7.3931247E+10              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02  2.2052514E-09 -1.0680077E+01  4.5278085E-01 -1.8560866E-03  7.3931247E+10              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02  1.0737696E-08 -7.4681642E+00  4.1348318E-01 -9.0599315E-03  7.3931247E+10              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02  1.4033524E-08 -4.7259187E+00  3.3813535E-01 -1.1870023E-02  7.3931247E+10              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02  1.4015576E-08 -2.5990152E+00  2.5262072E-01 -1.1884041E-02  7.3931247E+10              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02  1.2175219E-08 -1.0881803E+00  1.7258200E-01 -1.0348936E-02  7.3931247E+10              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02  9.5718385E-09 -1.1383438E-01  1.0596421E-01 -8.1560042E-03  7.3931247E+10              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02  6.8886383E-09  4.3770434E-01  5.5420036E-02 -5.8840453E-03  7.3931247E+10              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02  4.5123528E-09  6.8421414E-01  2.0328145E-02 -3.8637022E-03  7.3931247E+10              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02  2.6158329E-09  7.3042963E-01 -1.6641063E-03 -2.2452566E-03  7.3931247E+10              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02  1.2314843E-09  6.6025101E-01 -1.3561553E-02 -1.0595897E-03  7.3931247E+10              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02  3.1009854E-10  5.3514327E-01 -1.8338932E-02 -2.6746000E-04  7.3931247E+10              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02 -2.3604906E-10  3.9617040E-01 -1.8567085E-02  2.0408409E-04  7.3931247E+10              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02 -5.0440516E-10  2.6777724E-01 -1.6258638E-02  4.3715114E-04  7.3931247E+10              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02 -5.8499798E-10  1.6204601E-01 -1.2855313E-02  5.0821701E-04  7.3931247E+10              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02 -5.5196544E-10  8.2660741E-02 -9.2953198E-03  4.8066992E-04  7.3931247E+10              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02 -4.6097185E-10  2.8193403E-02 -6.1163040E-03  4.0239002E-04  7.3931247E+10              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02 -3.5020927E-10 -5.4140361E-03 -3.5645407E-03  3.0643312E-04  7.3931247E+10              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02 -2.4324297E-10 -2.3135983E-02 -1.6933418E-03  2.1334436E-04  7.3931247E+10              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02 -1.5249944E-10 -2.9798158E-02 -4.4264135E-04  1.3407242E-04  7.3931247E+10              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02 -8.2650130E-11 -2.9510018E-02  3.0222691E-04  7.2835429E-05  7.3931247E+10              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02 -3.3493014E-11 -2.5446090E-02  6.7094224E-04  2.9585496E-05  7.3931247E+10              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02 -2.1784930E-12 -1.9848450E-02  7.8439398E-04  1.9288741E-06  7.3931247E+10              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02  1.5218454E-11 -1.4150817E-02  7.4271496E-04 -1.3506378E-05  7.3931247E+10              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02  2.2692961E-11 -9.1533543E-03  6.2141780E-04 -2.0187280E-05  7.3931247E+10              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02  2.3749209E-11 -5.2024004E-03  4.7250863E-04 -2.1176378E-05  7.3931247E+10              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02  2.1157575E-11 -2.3492301E-03  3.2819916E-04 -1.8909583E-05  7.3931247E+10              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02  1.6918681E-11 -4.7633249E-04  2.0556192E-04 -1.5156318E-05  7.3931247E+10              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02  1.2345785E-11  6.1086155E-04  1.1109142E-04 -1.1085486E-05  7.3931247E+10              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02  8.2012210E-12  1.1233840E-03  4.4611713E-05 -7.3810990E-06  7.3931247E+10              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02  4.8443647E-12  1.2532702E-03  2.3076819E-06 -4.3700208E-06  7.3931247E+10              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02  2.3662915E-12  1.1566146E-03 -2.1126672E-05 -2.1395220E-06  7.3931247E+10              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02  6.9922725E-13  9.4904615E-04 -3.1110180E-05 -6.3367470E-07  7.3931247E+10              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02 -3.0237346E-13  7.0862801E-04 -3.2402648E-05  2.7465590E-07  7.3931247E+10              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02 -8.0708986E-13  4.8244802E-04 -2.8768649E-05  7.3478808E-07  7.3931247E+10              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02 -9.7351757E-13  2.9435946E-04 -2.2925407E-05  8.8833480E-07  7.3931247E+10              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02 -9.3354277E-13  1.5232216E-04 -1.6653712E-05  8.5380268E-07  7.3931247E+10              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02 -7.8676089E-13  5.4546003E-05 -1.0983711E-05  7.2119750E-07  7.3931247E+10              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02 -6.0173179E-13 -5.8432795E-06 -6.3971725E-06  5.5284109E-07  7.3931247E+10              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02 -4.2079995E-13 -3.7573280E-05 -3.0119927E-06  3.8748663E-07  7.3931247E+10              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02 -2.6621419E-13 -4.9215974E-05 -7.3254413E-07  2.4569352E-07  7.3931247E+10              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02 -1.4613828E-13 -4.8121916E-05  6.3859303E-07  1.3517791E-07  7.3931247E+10              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -5.9805077E-14 -4.0020234E-05  1.3248330E-06  5.5444291E-08  7.3931247E+10              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02 -1.5337385E-15 -2.9044321E-05  1.5295628E-06  1.4250987E-09  7.3931247E+10              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02  3.6371954E-14 -1.7994530E-05  1.4127562E-06 -3.3871383E-08  7.3931247E+10              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02  6.1660025E-14 -8.7006322E-06  1.0836415E-06 -5.7549358E-08  7.3931247E+10              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02  8.0847283E-14 -2.3900928E-06  6.0421057E-07 -7.5625898E-08  7.3931247E+10              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02  9.8358627E-14  0.0000000E+00  0.0000000E+00 -9.2211214E-08  7.3932600E+10              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  2.0000000E+04  6.6134635E-02  7.2408153E+05  2.0000000E+04 -9.4785402E-04                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  2.0000000E+04  2.5296978E-02 -8.6159717E+05  2.0000000E+04 -1.4456029E-18                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
