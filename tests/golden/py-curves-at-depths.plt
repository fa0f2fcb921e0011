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
  6.0000000E+01   17                                                                                    Line 7:  p-y curve depth in soft clay, no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y, p, for soft clay
  2.8444449E-03  3.0902778E+01                                                                          Line 8(2): y, p, for soft clay
  2.2755560E-02  6.1805557E+01                                                                          Line 8(3): y, p, for soft clay
  7.6800004E-02  9.2708332E+01                                                                          Line 8(4): y, p, for soft clay
  1.8204448E-01  1.2361112E+02                                                                          Line 8(5): y, p, for soft clay
  3.5555559E-01  1.5451389E+02                                                                          Line 8(6): y, p, for soft clay
  6.1440003E-01  1.8541667E+02                                                                          Line 8(7): y, p, for soft clay
  9.7564445E-01  2.1631944E+02                                                                          Line 8(8): y, p, for soft clay
  1.4563558E+00  2.4722224E+02                                                                          Line 8(9): y, p, for soft clay
  2.0736002E+00  2.7812501E+02                                                                          Line 8(10): y, p, for soft clay
  2.8444448E+00  3.0902779E+02                                                                          Line 8(11): y, p, for soft clay
  3.7859556E+00  3.3993056E+02                                                                          Line 8(12): y, p, for soft clay
  4.9152002E+00  3.7083334E+02                                                                          Line 8(13): y, p, for soft clay
  6.2492449E+00  4.0173613E+02                                                                          Line 8(14): y, p, for soft clay
  7.8051556E+00  4.3263890E+02                                                                          Line 8(15): y, p, for soft clay
  9.6000000E+00  4.6354168E+02                                                                          Line 8(16): y, p, for soft clay
  1.0200000E+01  4.6354167E+02                                                                          Line 8(17): y, p, for soft clay
  2.4000000E+02   17                                                                                    Line 7:  p-y curve depth in soft clay, no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y, p, for soft clay
  2.1333337E-03  6.0000000E+01                                                                          Line 8(2): y, p, for soft clay
  1.7066670E-02  1.2000000E+02                                                                          Line 8(3): y, p, for soft clay
  5.7600003E-02  1.8000000E+02                                                                          Line 8(4): y, p, for soft clay
  1.3653336E-01  2.4000001E+02                                                                          Line 8(5): y, p, for soft clay
  2.6666670E-01  3.0000001E+02                                                                          Line 8(6): y, p, for soft clay
  4.6080002E-01  3.6000000E+02                                                                          Line 8(7): y, p, for soft clay
  7.3173333E-01  4.2000000E+02                                                                          Line 8(8): y, p, for soft clay
  1.0922669E+00  4.8000003E+02                                                                          Line 8(9): y, p, for soft clay
  1.5552001E+00  5.4000002E+02                                                                          Line 8(10): y, p, for soft clay
  2.1333336E+00  6.0000003E+02                                                                          Line 8(11): y, p, for soft clay
  2.8394667E+00  6.6000001E+02                                                                          Line 8(12): y, p, for soft clay
  3.6864002E+00  7.2000002E+02                                                                          Line 8(13): y, p, for soft clay
  4.6869337E+00  7.8000003E+02                                                                          Line 8(14): y, p, for soft clay
  5.8538667E+00  8.4000002E+02                                                                          Line 8(15): y, p, for soft clay
  7.2000000E+00  9.0000002E+02                                                                          Line 8(16): y, p, for soft clay
  7.6500000E+00  9.0000000E+02                                                                          Line 8(17): y, p, for soft clay
  4.8000000E+02   17                                                                                    Line 7:  p-y curve depth in soft clay, no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y, p, for soft clay
  1.4222225E-03  8.0000000E+01                                                                          Line 8(2): y, p, for soft clay
  1.1377780E-02  1.6000000E+02                                                                          Line 8(3): y, p, for soft clay
  3.8400002E-02  2.4000000E+02                                                                          Line 8(4): y, p, for soft clay
  9.1022238E-02  3.2000001E+02                                                                          Line 8(5): y, p, for soft clay
  1.7777780E-01  4.0000001E+02                                                                          Line 8(6): y, p, for soft clay
  3.0720001E-01  4.8000000E+02                                                                          Line 8(7): y, p, for soft clay
  4.8782222E-01  5.6000000E+02                                                                          Line 8(8): y, p, for soft clay
  7.2817791E-01  6.4000004E+02                                                                          Line 8(9): y, p, for soft clay
  1.0368001E+00  7.2000003E+02                                                                          Line 8(10): y, p, for soft clay
  1.4222224E+00  8.0000004E+02                                                                          Line 8(11): y, p, for soft clay
  1.8929778E+00  8.8000002E+02                                                                          Line 8(12): y, p, for soft clay
  2.4576001E+00  9.6000003E+02                                                                          Line 8(13): y, p, for soft clay
  3.1246224E+00  1.0400000E+03                                                                          Line 8(14): y, p, for soft clay
  3.9025778E+00  1.1200000E+03                                                                          Line 8(15): y, p, for soft clay
  4.8000000E+00  1.2000000E+03                                                                          Line 8(16): y, p, for soft clay
  5.1000000E+00  1.2000000E+03                                                                          Line 8(17): y, p, for soft clay
    2  101    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  5.3341267E-01 -1.4250030E-06  2.0000000E+04 -9.5398632E+01  7.3931247E+10              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  5.0615564E-01  1.4152727E+05  1.9285233E+04 -1.0314788E+02  7.3931247E+10              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  4.7899785E-01  2.7770735E+05  1.8515900E+04 -1.1055570E+02  7.3931247E+10              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  4.5203478E-01  4.0815622E+05  1.7694524E+04 -1.1760429E+02  7.3931247E+10              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  4.2535791E-01  5.3250849E+05  1.6823754E+04 -1.2427610E+02  7.3931247E+10              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  3.9905443E-01  6.5041828E+05  1.5906366E+04 -1.3055390E+02  7.3931247E+10              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  3.7320702E-01  7.6156017E+05  1.4945258E+04 -1.3642069E+02  7.3931247E+10              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  3.4789360E-01  8.6563000E+05  1.3943448E+04 -1.4185975E+02  7.3931247E+10              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  3.2318717E-01  9.6234582E+05  1.2904076E+04 -1.4685463E+02  7.3931247E+10              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  2.9915551E-01  1.0514487E+06  1.1830399E+04 -1.5138908E+02  7.3931247E+10              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  2.7586113E-01  1.1327036E+06  1.0725789E+04 -1.5544710E+02  7.3931247E+10              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  2.5336099E-01  1.2059001E+06  9.5937330E+03 -1.5901286E+02  7.3931247E+10              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  2.3170642E-01  1.2708533E+06  8.4378322E+03 -1.6207069E+02  7.3931247E+10              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  2.1094296E-01  1.3274048E+06  7.2617996E+03 -1.6460504E+02  7.3931247E+10              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  1.9111026E-01  1.3754232E+06  6.0694601E+03 -1.6660036E+02  7.3931247E+10              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  1.7224201E-01  1.4148051E+06  4.8647511E+03 -1.6804106E+02  7.3931247E+10              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  1.5436580E-01  1.4454756E+06  3.6517224E+03 -1.6891135E+02  7.3931247E+10              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  1.3750314E-01  1.4673899E+06  2.4345393E+03 -1.6919506E+02  7.3931247E+10              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  1.2166941E-01  1.4805330E+06  1.2174857E+03 -1.6887538E+02  7.3931247E+10              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02  1.0687382E-01  1.4849217E+06  4.9701357E+00 -1.6793450E+02  7.3931247E+10              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  9.3119442E-02  1.4806046E+06 -1.1984651E+03 -1.6635307E+02  7.3931247E+10              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02  8.0403253E-02  1.4676638E+06 -2.3881302E+03 -1.6410945E+02  7.3931247E+10              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  6.8716177E-02  1.4462155E+06 -3.5591672E+03 -1.6117859E+02  7.3931247E+10              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02  5.8043177E-02  1.4164118E+06 -4.6991899E+03 -1.5549439E+02  7.3931247E+10              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  4.8363352E-02  1.3785472E+06 -5.7885011E+03 -1.4709205E+02  7.3931247E+10              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  3.9650155E-02  1.3330573E+06 -6.8162388E+03 -1.3839065E+02  7.3931247E+10              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02  3.1871686E-02  1.2803933E+06 -7.7800953E+03 -1.2934726E+02  7.3931247E+10              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02  2.4991019E-02  1.2210240E+06 -8.6773699E+03 -1.1989568E+02  7.3931247E+10              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02  1.8966524E-02  1.1554392E+06 -9.5047414E+03 -1.0992976E+02  7.3931247E+10              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02  1.3752214E-02  1.0841557E+06 -1.0257856E+04 -9.9268810E+01  7.3931247E+10              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  9.2981051E-03  1.0077261E+06 -1.0930498E+04 -8.7576015E+01  7.3931247E+10              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02  5.5506058E-03  9.2675653E+05 -1.1512606E+04 -7.4120620E+01  7.3931247E+10              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02  2.4529407E-03  8.4194456E+05 -1.1983766E+04 -5.6757346E+01  7.3931247E+10              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02 -5.4359508E-05  7.5419029E+05 -1.2131561E+04  1.5703193E+01  7.3931247E+10              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02 -2.0328275E-03  6.6725008E+05 -1.1830212E+04  6.8004954E+01  7.3931247E+10              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02 -3.5434251E-03  5.8383524E+05 -1.1287763E+04  8.2675347E+01  7.3931247E+10              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02 -4.6446421E-03  5.0470630E+05 -1.0661173E+04  9.1377237E+01  7.3931247E+10              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02 -5.3919631E-03  4.3031435E+05 -9.9831022E+03  9.6975885E+01  7.3931247E+10              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02 -5.8375511E-03  3.6094963E+05 -9.2720452E+03  1.0053996E+02  7.3931247E+10              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02 -6.0300441E-03  2.9679690E+05 -8.5407197E+03  1.0260600E+02  7.3931247E+10              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -6.0144254E-03  2.3796326E+05 -7.7987778E+03  1.0348897E+02  7.3931247E+10              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02 -5.8319489E-03  1.8449450E+05 -7.0540024E+03  1.0339310E+02  7.3931247E+10              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02 -5.5201062E-03  1.3638563E+05 -6.3129299E+03  1.0246035E+02  7.3931247E+10              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02 -5.1126311E-03  9.3588305E+04 -5.5812118E+03  1.0079468E+02  7.3931247E+10              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -4.6395326E-03  5.6016178E+04 -4.8638395E+03  9.8475391E+01  7.3931247E+10              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -4.1271560E-03  2.3549016E+04 -4.1652945E+03  9.5564906E+01  7.3931247E+10              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02 -3.5982670E-03 -3.9640621E+03 -3.4896518E+03  9.2113602E+01  7.3931247E+10              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02 -3.0721576E-03 -2.6701971E+04 -2.8406568E+03  8.8162795E+01  7.3931247E+10              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02 -2.5647713E-03 -4.4869520E+04 -2.2217832E+03  8.3746551E+01  7.3931247E+10              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02 -2.0888473E-03 -5.8695648E+04 -1.6362824E+03  7.8892547E+01  7.3931247E+10              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -1.6540801E-03 -6.8431987E+04 -1.0872301E+03  7.3621991E+01  7.3931247E+10              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02 -1.2672969E-03 -7.4351761E+04 -5.7757728E+02  6.7948230E+01  7.3931247E+10              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02 -9.3264862E-04 -7.6749100E+04 -1.1022075E+02  6.1873028E+01  7.3931247E+10              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02 -6.5181615E-04 -7.5938940E+04  3.1188250E+02  5.5377877E+01  7.3931247E+10              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02 -4.2423146E-04 -7.2257992E+04  6.8549283E+02  4.8402771E+01  7.3931247E+10              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -2.4731350E-04 -6.6067843E+04  1.0065753E+03  4.0786794E+01  7.3931247E+10              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02 -1.1672178E-04 -5.7763308E+04  1.2687912E+03  3.2050960E+01  7.3931247E+10              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02 -2.6633232E-05 -4.7797250E+04  1.4557198E+03  1.9873656E+01  7.3931247E+10              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02  2.9940266E-05 -3.6800943E+04  1.4534073E+03 -2.0516005E+01  7.3931247E+10              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02  6.0709238E-05 -2.6868185E+04  1.2849391E+03 -2.6280736E+01  7.3931247E+10              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02  7.2638453E-05 -1.8297820E+04  1.0889682E+03 -2.8155616E+01  7.3931247E+10              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02  7.1737383E-05 -1.1187042E+04  8.8576997E+02 -2.8288340E+01  7.3931247E+10              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02  6.2992049E-05 -5.5427324E+03  6.8550880E+02 -2.7339762E+01  7.3931247E+10              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02  5.0360194E-05 -1.3157157E+03  4.9479540E+02 -2.5636183E+01  7.3931247E+10              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02  3.6805770E-05  1.5823213E+03  3.1832067E+02 -2.3384575E+01  7.3931247E+10              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  2.4360858E-05  3.2681019E+03  1.5945276E+02 -2.0745401E+01  7.3931247E+10              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02  1.4207512E-05  3.8784410E+03  2.0436045E+01 -1.7870351E+01  7.3931247E+10              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02  6.7736978E-06  3.5623810E+03 -6.8282532E+01 -6.7736978E+00  7.3931247E+10              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02  1.8377969E-06  2.8951725E+03 -9.9283913E+01 -1.8377969E+00  7.3931247E+10              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02 -1.0680321E-06  2.1326926E+03 -1.0205507E+02  1.0680321E+00  7.3931247E+10              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02 -2.4784341E-06  1.4255796E+03 -8.9287788E+01  2.4784341E+00  7.3931247E+10              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02 -2.8892310E-06  8.4694849E+02 -6.9964194E+01  2.8892310E+00  7.3931247E+10              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02 -2.7061545E-06  4.1809516E+02 -4.9820806E+01  2.7061545E+00  7.3931247E+10              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02 -2.2299129E-06  1.2952888E+02 -3.2050964E+01  2.2299129E+00  7.3931247E+10              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02 -1.6628468E-06 -4.3438713E+01 -1.8037029E+01  1.6628468E+00  7.3931247E+10              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02 -1.1262395E-06 -1.3020433E+02 -7.9963180E+00  1.1262395E+00  7.3931247E+10              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02 -6.8093046E-07 -1.5858569E+02 -1.4905062E+00  6.8093046E-01  7.3931247E+10              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02 -3.4682045E-07 -1.5166762E+02  2.2093971E+00  3.4682045E-01  7.3931247E+10              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02 -1.1905855E-07 -1.2677037E+02  3.8865615E+00  1.1905855E-01  7.3931247E+10              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02  1.9812972E-08 -9.5701134E+01  4.2438456E+00 -1.9812972E-02  7.3931247E+10              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02  9.1579623E-08 -6.5658998E+01  3.8428322E+00 -9.1579623E-02  7.3931247E+10              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02  1.1730671E-07 -4.0364349E+01  3.0908415E+00 -1.1730671E-01  7.3931247E+10              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02  1.1473064E-07 -2.1150881E+01  2.2555070E+00 -1.1473064E-01  7.3931247E+10              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02  9.7323734E-08 -7.8850485E+00  1.4921113E+00 -9.7323734E-02  7.3931247E+10              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02  7.4387899E-08  3.3552161E-01  8.7394941E-01 -7.4387899E-02  7.3931247E+10              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02  5.1687329E-08  4.6998230E+00  4.2007859E-01 -5.1687329E-02  7.3931247E+10              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02  3.2282237E-08  6.3846533E+00  1.1778815E-01 -3.2282237E-02  7.3931247E+10              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02  1.7354014E-08  6.3959724E+00 -6.0902351E-02 -1.7354014E-02  7.3931247E+10              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02  6.9105946E-09  5.5076594E+00 -1.4825494E-01 -6.9105946E-03  7.3931247E+10              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02  3.2910252E-10  4.2611013E+00 -1.7431785E-01 -3.2910252E-04  7.3931247E+10              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02 -3.2645394E-09  2.9974824E+00 -1.6375028E-01  3.2645394E-03  7.3931247E+10              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02 -4.7563706E-09  1.9030973E+00 -1.3487500E-01  4.7563706E-03  7.3931247E+10              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02 -4.9137652E-09  1.0552824E+00 -1.0006251E-01  4.9137652E-03  7.3931247E+10              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02 -4.3312043E-09  4.6219710E-01 -6.6780622E-02  4.3312043E-03  7.3931247E+10              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02 -3.4245544E-09  9.3641443E-02 -3.8859890E-02  3.4245544E-03  7.3931247E+10              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -2.4522438E-09 -9.7385319E-02 -1.7703417E-02  2.4522438E-03  7.3931247E+10              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02 -1.5482191E-09 -1.6128776E-01 -3.3017502E-03  1.5482191E-03  7.3931247E+10              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02 -7.5728809E-10 -1.4493052E-01  4.9980758E-03  7.5728809E-04  7.3931247E+10              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02 -6.7981191E-11 -8.9315470E-02  7.9690452E-03  6.7981191E-05  7.3931247E+10              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02  5.5869842E-10 -3.0176272E-02  6.2024632E-03 -5.5869842E-04  7.3931247E+10              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02  1.1642187E-09  0.0000000E+00  0.0000000E+00 -1.1642187E-03  7.3932600E+10              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  1.3960639E-01 -1.5071849E+06  2.0000000E+04 -6.1024231E+01  7.3931247E+10              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  1.3907798E-01 -1.3647667E+06  1.9538896E+04 -6.7060148E+01  7.3931247E+10              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  1.3759260E-01 -1.2258248E+06  1.9034866E+04 -7.2948177E+01  7.3931247E+10              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  1.3524769E-01 -1.0906646E+06  1.8489076E+04 -7.8660259E+01  7.3931247E+10              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  1.3213801E-01 -9.5958214E+05  1.7902886E+04 -8.4170214E+01  7.3931247E+10              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  1.2835548E-01 -8.3286305E+05  1.7277841E+04 -8.9453478E+01  7.3931247E+10              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  1.2398895E-01 -7.1078123E+05  1.6615656E+04 -9.4486895E+01  7.3931247E+10              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  1.1912402E-01 -5.9359761E+05  1.5918208E+04 -9.9248552E+01  7.3931247E+10              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  1.1384288E-01 -4.8155904E+05  1.5187530E+04 -1.0371766E+02  7.3931247E+10              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  1.0822406E-01 -3.7489719E+05  1.4425798E+04 -1.0787443E+02  7.3931247E+10              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.0234237E-01 -2.7382754E+05  1.3635330E+04 -1.1170002E+02  7.3931247E+10              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  9.6268678E-02 -1.7854843E+05  1.2818575E+04 -1.1517646E+02  7.3931247E+10              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  9.0069787E-02 -8.9240068E+04  1.1978108E+04 -1.1828656E+02  7.3931247E+10              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  8.3808321E-02 -6.0636791E+03  1.1116626E+04 -1.2101392E+02  7.3931247E+10              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  7.7542604E-02  7.0839349E+04  1.0236942E+04 -1.2334284E+02  7.3931247E+10              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  7.1326558E-02  1.4134828E+05  9.3419776E+03 -1.2525833E+02  7.3931247E+10              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  6.5209625E-02  2.0536383E+05  8.4347621E+03 -1.2674600E+02  7.3931247E+10              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  5.9236691E-02  2.6280886E+05  7.5184250E+03 -1.2779207E+02  7.3931247E+10              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  5.3448036E-02  3.1362915E+05  6.5961937E+03 -1.2838329E+02  7.3931247E+10              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02  4.7879296E-02  3.5779405E+05  5.6713893E+03 -1.2850684E+02  7.3931247E+10              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  4.2561438E-02  3.9529715E+05  4.7474237E+03 -1.2815025E+02  7.3931247E+10              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02  3.7520760E-02  4.2615695E+05  3.8277985E+03 -1.2730120E+02  7.3931247E+10              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  3.2778899E-02  4.5041745E+05  2.9161040E+03 -1.2594727E+02  7.3931247E+10              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02  2.8352867E-02  4.6814885E+05  2.0217945E+03 -1.2247204E+02  7.3931247E+10              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  2.4255098E-02  4.7953129E+05  1.1601372E+03 -1.1687721E+02  7.3931247E+10              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  2.0493572E-02  4.8485482E+05  3.3951028E+02 -1.1107471E+02  7.3931247E+10              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02  1.7072023E-02  4.8442024E+05 -4.3857842E+02 -1.0506104E+02  7.3931247E+10              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02  1.3990145E-02  4.7853929E+05 -1.1725811E+03 -9.8828604E+01  7.3931247E+10              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02  1.1243815E-02  4.6753507E+05 -1.8608730E+03 -9.2363590E+01  7.3931247E+10              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02  8.8253164E-03  4.5174272E+05 -2.5016943E+03 -8.5642323E+01  7.3931247E+10              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  6.7235767E-03  4.3151067E+05 -3.0930552E+03 -7.8624584E+01  7.3931247E+10              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02  4.9244087E-03  4.0720273E+05 -3.6325694E+03 -7.1240478E+01  7.3931247E+10              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02  3.4107681E-03  3.7920167E+05 -4.1171374E+03 -6.3361731E+01  7.3931247E+10              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02  2.1630206E-03  3.4791595E+05 -4.5422623E+03 -5.4728524E+01  7.3931247E+10              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02  1.1592290E-03  3.1379310E+05 -4.9427474E+03 -5.6517339E+01  7.3931247E+10              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02  3.7546669E-04  2.7674039E+05 -5.2877706E+03 -3.9322438E+01  7.3931247E+10              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02 -2.1424753E-04  2.3764920E+05 -5.3122373E+03  3.2526127E+01  7.3931247E+10              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02 -6.3732402E-04  2.0024417E+05 -5.0241908E+03  4.7486791E+01  7.3931247E+10              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02 -9.1999090E-04  1.6530085E+05 -4.6579975E+03  5.4233560E+01  7.3931247E+10              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02 -1.0867501E-03  1.3316900E+05 -4.2543210E+03  5.7898825E+01  7.3931247E+10              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -1.1601323E-03  1.0403863E+05 -3.8308022E+03  5.9745276E+01  7.3931247E+10              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02 -1.1605635E-03  7.8005452E+04 -3.3985672E+03  6.0319995E+01  7.3931247E+10              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02 -1.1062978E-03  5.5099263E+04 -2.9657001E+03  5.9920884E+01  7.3931247E+10              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02 -1.0133970E-03  3.5299372E+04 -2.5385457E+03  5.8733096E+01  7.3931247E+10              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -8.9574456E-04  1.8544204E+04 -2.1223302E+03  5.6882317E+01  7.3931247E+10              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -7.6508906E-04  4.7378160E+03 -1.7215000E+03  5.4459421E+01  7.3931247E+10              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02 -6.3111144E-04 -6.2453957E+03 -1.3399267E+03  5.1533146E+01  7.3931247E+10              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02 -5.0151304E-04 -1.4557129E+04 -9.8104247E+02  4.8156930E+01  7.3931247E+10              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02 -3.8212198E-04 -2.0372407E+04 -6.4793719E+02  4.4372315E+01  7.3931247E+10              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02 -2.7701589E-04 -2.3887425E+04 -3.4344248E+02  4.0209549E+01  7.3931247E+10              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -1.8865947E-04 -2.5317979E+04 -7.0224375E+01  3.5684369E+01  7.3931247E+10              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02 -1.1805582E-04 -2.4898656E+04  1.6907001E+02  3.0786294E+01  7.3931247E+10              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02 -6.4910905E-05 -2.2883371E+04  3.7148682E+02  2.5440599E+01  7.3931247E+10              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02 -2.7811627E-05 -1.9549245E+04  5.3274238E+02  1.9352611E+01  7.3931247E+10              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02 -4.4201246E-06 -1.5211881E+04  6.1832422E+02  4.4201246E+00  7.3931247E+10              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02  8.3049289E-06 -1.0645377E+04  5.8712442E+02 -1.3086738E+01  7.3931247E+10              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02  1.3565529E-05 -6.7572890E+03  4.8399149E+02 -1.5561297E+01  7.3931247E+10              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02  1.4087973E-05 -3.6758991E+03  3.7076908E+02 -1.5889370E+01  7.3931247E+10              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02  1.2032905E-05 -1.4182142E+03  2.5886489E+02 -1.5195130E+01  7.3931247E+10              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02  8.9833970E-06  5.1755248E+01  1.5415767E+02 -1.3890209E+01  7.3931247E+10              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02  5.9701793E-06  8.0165622E+02  6.0191098E+01 -1.2211615E+01  7.3931247E+10              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02  3.5190765E-06  9.1850706E+02  3.5606082E+00 -3.5190765E+00  7.3931247E+10              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02  1.7120235E-06  8.5292897E+02 -1.5271352E+01 -1.7120235E+00  7.3931247E+10              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02  5.0303745E-07  6.9859959E+02 -2.3245571E+01 -5.0303745E-01  7.3931247E+10              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02 -2.1609611E-07  5.1819275E+02 -2.4278560E+01  2.1609611E-01  7.3931247E+10              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02 -5.7187706E-07  3.4898833E+02 -2.1441856E+01  5.7187706E-01  7.3931247E+10              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02 -6.8295017E-07  2.0943002E+02 -1.6924478E+01  6.8295017E-01  7.3931247E+10              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02 -6.4717263E-07  1.0527584E+02 -1.2136036E+01  6.4717263E-01  7.3931247E+10              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02 -5.3757650E-07  3.4671097E+01 -7.8709395E+00  5.3757650E-01  7.3931247E+10              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02 -4.0366928E-07 -8.0656841E+00 -4.4824546E+00  4.0366928E-01  7.3931247E+10              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02 -2.7541765E-07 -2.9876250E+01 -2.0377417E+00  2.7541765E-01  7.3931247E+10              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02 -1.6811501E-07 -3.7409164E+01 -4.4102410E-01  1.6811501E-01  7.3931247E+10              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02 -8.7043379E-08 -3.6226997E+01  4.7754611E-01  8.7043379E-02  7.3931247E+10              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02 -3.1373827E-08 -3.0532500E+01  9.0384805E-01  3.1373827E-02  7.3931247E+10              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02  2.8865793E-09 -2.3211585E+01  1.0064021E+00 -2.8865793E-03  7.3931247E+10              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02  2.0871208E-08 -1.6040310E+01  9.2087411E-01 -2.0871208E-02  7.3931247E+10              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02  2.7608500E-08 -9.9509977E+00  7.4634716E-01 -2.7608500E-02  7.3931247E+10              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02  2.7368231E-08 -5.2929104E+00  5.4843093E-01 -2.7368231E-02  7.3931247E+10              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02  2.3416616E-08 -2.0535923E+00  3.6560548E-01 -2.3416616E-02  7.3931247E+10              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02  1.8025039E-08 -2.8191497E-02  2.1641552E-01 -1.8025039E-02  7.3931247E+10              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02  1.2613694E-08  1.0627912E+00  1.0611608E-01 -1.2613694E-02  7.3931247E+10              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02  7.9475697E-09  1.4998801E+00  3.2095532E-02 -7.9475697E-03  7.3931247E+10              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02  4.3331493E-09  1.5249669E+00 -1.2115056E-02 -4.3331493E-03  7.3931247E+10              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02  1.7880236E-09  1.3254233E+00 -3.4151279E-02 -1.7880236E-03  7.3931247E+10              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02  1.7227403E-10  1.0331885E+00 -4.1208350E-02 -1.7227403E-04  7.3931247E+10              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02 -7.1901199E-10  7.3202303E-01 -3.9240093E-02  7.1901199E-04  7.3931247E+10              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02 -1.0970093E-09  4.6813114E-01 -3.2702417E-02  1.0970093E-03  7.3931247E+10              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02 -1.1467568E-09  2.6110822E-01 -2.4624859E-02  1.1467568E-03  7.3931247E+10              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02 -1.0134173E-09  1.1353318E-01 -1.6848232E-02  1.0134173E-03  7.3931247E+10              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02 -8.0046930E-10  1.8493691E-02 -1.0318240E-02  8.0046930E-04  7.3931247E+10              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02 -5.7455362E-10 -3.5049470E-02 -5.3681571E-03  5.7455362E-04  7.3931247E+10              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02 -3.7321435E-10 -5.8807771E-02 -1.9561924E-03  3.7321435E-04  7.3931247E+10              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02 -2.1311062E-10 -6.3218641E-02  1.5457745E-04  2.1311062E-04  7.3931247E+10              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02 -9.7335292E-11 -5.6581856E-02  1.2721827E-03  9.7335292E-05  7.3931247E+10              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02 -2.1234713E-11 -4.4899209E-02  1.6990347E-03  2.1234713E-05  7.3931247E+10              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02  2.3382900E-11 -3.2115755E-02  1.6913013E-03 -2.3382900E-05  7.3931247E+10              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02  4.5481201E-11 -2.0544471E-02  1.4433905E-03 -4.5481201E-05  7.3931247E+10              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02  5.3173883E-11 -1.1330932E-02  1.0882322E-03 -5.3173883E-05  7.3931247E+10              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02  5.2921407E-11 -4.8739272E-03  7.0628917E-04 -5.2921407E-05  7.3931247E+10              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02  4.9251371E-11 -1.1603680E-03  3.3846716E-04 -4.9251371E-05  7.3931247E+10              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02  4.4767695E-11  0.0000000E+00  0.0000000E+00 -4.4767695E-05  7.3932600E+10              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  2.0000000E+04  5.3341267E-01  1.4849217E+06  2.0000000E+04 -3.7856987E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  2.0000000E+04  1.3960639E-01 -1.5071849E+06  2.0000000E+04  5.7824116E-18                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
