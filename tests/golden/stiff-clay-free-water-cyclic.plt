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
    2                                                                           Line 6 : number of output p-y curves
  1.2000000E+02   17                                                                                    Line 7:  p-y curve depth in stiff clay with free water, no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y, p, for cyclic stiff clay with free water
  2.0664000E-02  2.4549955E+02                                                                          Line 8(2): y, p, for cyclic stiff clay with free water
  4.1328000E-02  4.4900105E+02                                                                          Line 8(3): y, p, for cyclic stiff clay with free water
  6.1992000E-02  6.1322092E+02                                                                          Line 8(4): y, p, for cyclic stiff clay with free water
  8.2656001E-02  7.4107867E+02                                                                          Line 8(5): y, p, for cyclic stiff clay with free water
  1.0332000E-01  8.3575104E+02                                                                          Line 8(6): y, p, for cyclic stiff clay with free water
  1.2398400E-01  9.0075560E+02                                                                          Line 8(7): y, p, for cyclic stiff clay with free water
  1.4464800E-01  9.4009374E+02                                                                          Line 8(8): y, p, for cyclic stiff clay with free water
  1.6531200E-01  9.5853910E+02                                                                          Line 8(9): y, p, for cyclic stiff clay with free water
  1.8597600E-01  9.6250000E+02                                                                          Line 8(10): y, p, for cyclic stiff clay with free water
  2.0664000E-01  9.5853909E+02                                                                          Line 8(11): y, p, for cyclic stiff clay with free water
  2.2730400E-01  9.4009373E+02                                                                          Line 8(12): y, p, for cyclic stiff clay with free water
  2.4796800E-01  9.0075558E+02                                                                          Line 8(13): y, p, for cyclic stiff clay with free water
  4.1328000E-01  6.3255501E+02                                                                          Line 8(14): y, p, for cyclic stiff clay with free water
  5.7859200E-01  3.6421001E+02                                                                          Line 8(15): y, p, for cyclic stiff clay with free water
  7.4390399E-01  9.5865048E+01                                                                          Line 8(16): y, p, for cyclic stiff clay with free water
  7.8523201E-01  9.5865024E+01                                                                          Line 8(17): y, p, for cyclic stiff clay with free water
  3.6000000E+02   17                                                                                    Line 7:  p-y curve depth in stiff clay w/o free water with k, no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y, p, for stiff clay with k
  4.8000000E-05  6.4550593E+00                                                                          Line 8(2): y, p, for stiff clay with k
  2.4000000E-04  3.2275297E+01                                                                          Line 8(3): y, p, for stiff clay with k
  4.8000000E-04  6.4550593E+01                                                                          Line 8(4): y, p, for stiff clay with k
  2.4000000E-03  3.2275297E+02                                                                          Line 8(5): y, p, for stiff clay with k
  4.8000000E-03  4.5775633E+02                                                                          Line 8(6): y, p, for stiff clay with k
  2.4000000E-02  6.8450537E+02                                                                          Line 8(7): y, p, for stiff clay with k
  4.8000000E-02  8.1401866E+02                                                                          Line 8(8): y, p, for stiff clay with k
  1.2000000E-01  1.0235743E+03                                                                          Line 8(9): y, p, for stiff clay with k
  2.4000000E-01  1.2172418E+03                                                                          Line 8(10): y, p, for stiff clay with k
  3.6000000E-01  1.3470995E+03                                                                          Line 8(11): y, p, for stiff clay with k
  4.8000000E-01  1.4475526E+03                                                                          Line 8(12): y, p, for stiff clay with k
  1.2000000E+00  1.8202011E+03                                                                          Line 8(13): y, p, for stiff clay with k
  2.4000000E+00  2.1645960E+03                                                                          Line 8(14): y, p, for stiff clay with k
  4.8000000E+00  2.5741530E+03                                                                          Line 8(15): y, p, for stiff clay with k
  9.0000001E+00  3.0122061E+03                                                                          Line 8(16): y, p, for stiff clay with k
  1.3200000E+01  3.1350179E+03                                                                          Line 8(17): y, p, for stiff clay with k
    2  101    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  1.0455526E-01  2.3750050E-07  2.0000000E+04  0.0000000E+00  7.3931247E+10              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  9.5416951E-02  1.4400000E+05  1.9377533E+04 -1.7290744E+02  7.3931247E+10              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  8.6379615E-02  2.7903648E+05  1.7880856E+04 -2.4283637E+02  7.3931247E+10              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  7.7537937E-02  4.0148432E+05  1.5950940E+04 -2.9325122E+02  7.3931247E+10              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  6.8977777E-02  5.0873002E+05  1.3728740E+04 -3.2402650E+02  7.3931247E+10              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  6.0774334E-02  5.9917818E+05  1.1348164E+04 -3.3724477E+02  7.3931247E+10              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  5.2991030E-02  6.7214358E+05  8.9197599E+03 -3.3731187E+02  7.3931247E+10              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  4.5679028E-02  7.2762272E+05  6.5176085E+03 -3.2995242E+02  7.3931247E+10              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  3.8877229E-02  7.6599714E+05  4.1914344E+03 -3.1620706E+02  7.3931247E+10              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  3.2612542E-02  7.8797938E+05  1.9843943E+03 -2.9685962E+02  7.3931247E+10              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  2.6900379E-02  7.9457242E+05 -6.6862729E+01 -2.7293401E+02  7.3931247E+10              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  2.1745364E-02  7.8701656E+05 -1.9302657E+03 -2.4467792E+02  7.3931247E+10              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  1.7142198E-02  7.6677659E+05 -3.5254643E+03 -1.9843283E+02  7.3931247E+10              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  1.3076691E-02  7.3624987E+05 -4.7990323E+03 -1.5533604E+02  7.3931247E+10              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  9.5274356E-03  6.9767053E+05 -5.7753567E+03 -1.1586519E+02  7.3931247E+10              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  6.4673814E-03  6.5308473E+05 -6.4817107E+03 -8.0344256E+01  7.3931247E+10              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  3.8652650E-03  6.0433389E+05 -6.9471796E+03 -4.8952639E+01  7.3931247E+10              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  1.6869027E-03  5.5304535E+05 -7.2016720E+03 -2.1739701E+01  7.3931247E+10              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02 -1.0366861E-04  5.0062982E+05 -7.2750530E+03  1.3560768E+00  7.3931247E+10              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02 -1.5432023E-03  4.4828458E+05 -7.1973091E+03  2.0239469E+01  7.3931247E+10              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02 -2.6684024E-03  3.9698857E+05 -6.9979779E+03  3.5130309E+01  7.3931247E+10              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02 -3.5152373E-03  3.4751370E+05 -6.7040921E+03  4.6504615E+01  7.3931247E+10              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02 -4.1183984E-03  3.0044964E+05 -6.3393963E+03  5.4799782E+01  7.3931247E+10              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02 -4.5108866E-03  2.5622640E+05 -5.9246136E+03  6.0417624E+01  7.3931247E+10              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02 -4.7237108E-03  2.1513520E+05 -5.4776922E+03  6.3727230E+01  7.3931247E+10              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02 -4.7856840E-03  1.7734763E+05 -5.0140310E+03  6.5067545E+01  7.3931247E+10              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02 -4.7233025E-03  1.4293316E+05 -4.5466892E+03  6.4749609E+01  7.3931247E+10              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02 -4.5606973E-03  1.1187530E+05 -4.0865801E+03  6.3058496E+01  7.3931247E+10              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02 -4.3196461E-03  8.4086403E+04 -3.6426514E+03  6.0255014E+01  7.3931247E+10              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02 -4.0196342E-03  5.9421123E+04 -3.2220553E+03  5.6577230E+01  7.3931247E+10              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02 -3.6779567E-03  3.7688806E+04 -2.8303065E+03  5.2241904E+01  7.3931247E+10              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02 -3.3098521E-03  1.8664710E+04 -2.4714304E+03  4.7445899E+01  7.3931247E+10              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02 -2.9286599E-03  2.1002088E+03 -2.1481017E+03  4.2367610E+01  7.3931247E+10              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02 -2.5459951E-03 -1.2267955E+04 -1.8617719E+03  3.7168464E+01  7.3931247E+10              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02 -2.1719325E-03 -2.4709306E+04 -1.5772128E+03  4.1875731E+01  7.3931247E+10              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02 -1.8151958E-03 -3.4979819E+04 -1.2534185E+03  4.8067115E+01  7.3931247E+10              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02 -1.4829867E-03 -4.2758533E+04 -9.0056558E+02  4.9947589E+01  7.3931247E+10              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02 -1.1807596E-03 -4.7947963E+04 -5.4698253E+02  4.8269926E+01  7.3931247E+10              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02 -9.1215314E-04 -5.0635081E+04 -2.1532671E+02  4.3856690E+01  7.3931247E+10              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02 -6.7905164E-04 -5.1048668E+04  7.7695063E+01  3.7538248E+01  7.3931247E+10              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -4.8174505E-04 -4.9516272E+04  3.2119140E+02  3.0099625E+01  7.3931247E+10              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02 -3.1915888E-04 -4.6423512E+04  5.0961088E+02  2.2239119E+01  7.3931247E+10              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02 -1.8912450E-04 -4.2177875E+04  6.4201559E+02  1.4539968E+01  7.3931247E+10              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02 -8.8664917E-05 -3.7178487E+04  7.2119741E+02  7.4549819E+00  7.3931247E+10              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -1.4274588E-05 -3.1792633E+04  7.5272611E+02  1.3029902E+00  7.3931247E+10              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02  3.7823000E-05 -2.6339231E+04  7.4400751E+02 -3.7248242E+00  7.3931247E+10              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02  7.1451729E-05 -2.1078925E+04  7.0341437E+02 -7.5510475E+00  7.3931247E+10              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02  9.0300085E-05 -1.6210064E+04  6.3953540E+02 -1.0193110E+01  7.3931247E+10              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02  9.7782074E-05 -1.1869615E+04  5.6057005E+02 -1.1741711E+01  7.3931247E+10              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02  9.6941184E-05 -8.1378555E+03  4.7388052E+02 -1.2338713E+01  7.3931247E+10              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02  9.0394094E-05 -5.0457352E+03  3.8569871E+02 -1.2156234E+01  7.3931247E+10              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02  8.0308975E-05 -2.5837940E+03  3.0097472E+02 -1.1378208E+01  7.3931247E+10              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02  6.8412120E-05 -7.1169916E+02  2.2334637E+02 -1.0185224E+01  7.3931247E+10              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02  5.6016228E-05  6.3239369E+02  1.5520464E+02 -8.7430354E+00  7.3931247E+10              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02  4.4063765E-05  1.5232476E+03  9.7828611E+01 -7.1947492E+00  7.3931247E+10              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02  3.3179391E-05  2.0411257E+03  5.1564345E+01 -5.6564359E+00  7.3931247E+10              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02  2.3726238E-05  2.2657742E+03  1.6024701E+01 -4.2156874E+00  7.3931247E+10              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02  1.5861827E-05  2.2718814E+03 -9.7089216E+00 -2.9325410E+00  7.3931247E+10              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02  9.5904422E-06  2.1259657E+03 -2.6897759E+01 -1.8421360E+00  7.3931247E+10              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02  4.8097672E-06  1.8845537E+03 -3.6980021E+01 -9.5849235E-01  7.3931247E+10              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02  1.3505262E-06  1.5934534E+03 -4.1434479E+01 -2.7885719E-01  7.3931247E+10              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02 -9.9139805E-07  1.2878972E+03 -4.1675733E+01  2.1184233E-01  7.3931247E+10              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02 -2.4302591E-06  9.9332283E+02 -3.8980633E+01  5.3679661E-01  7.3931247E+10              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02 -3.1726101E-06  7.2657604E+02 -3.4443168E+01  7.2361019E-01  7.3931247E+10              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02 -3.4054918E-06  4.9734121E+02 -2.8953688E+01  8.0124549E-01  7.3931247E+10              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02 -3.2896418E-06  3.0964294E+02 -2.3197579E+01  7.9767368E-01  7.3931247E+10              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02 -2.9566727E-06  1.6329608E+02 -1.7668350E+01  7.3822323E-01  7.3931247E+10              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02 -2.5092017E-06  5.5218702E+01 -1.2690313E+01  6.4456473E-01  7.3931247E+10              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02 -2.0230117E-06 -1.9444435E+01 -8.4466242E+00  5.3423775E-01  7.3931247E+10              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02 -1.5504560E-06 -6.6412687E+01 -5.0091783E+00  4.2060834E-01  7.3931247E+10              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02 -1.1244684E-06 -9.1576603E+01 -2.3676756E+00  3.1314242E-01  7.3931247E+10              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02 -7.6269357E-07 -1.0050722E+02 -4.5597116E-01  2.1788661E-01  7.3931247E+10              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02 -4.7139358E-07 -9.8142588E+01  8.2544361E-01  1.3806194E-01  7.3931247E+10              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02 -2.4891039E-07 -8.8620828E+01  1.5913619E+00  7.4693131E-02  7.3931247E+10              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02 -8.8567420E-08 -7.5226977E+01  1.9582313E+00  2.7215033E-02  7.3931247E+10              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02  1.9026996E-08 -6.0422298E+01  2.0346643E+00 -5.9836174E-03  7.3931247E+10              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02  8.4253780E-08 -4.5927810E+01  1.9155533E+00 -2.7102790E-02  7.3931247E+10              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02  1.1727635E-07 -3.2838331E+01  1.6791316E+00 -3.8569893E-02  7.3931247E+10              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02  1.2727295E-07 -2.1748315E+01  1.3862938E+00 -4.2773943E-02  7.3931247E+10              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02  1.2201980E-07 -1.2875700E+01  1.0815144E+00 -4.1887005E-02  7.3931247E+10              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02  1.0773831E-07 -6.1745072E+00  7.9478459E-01 -3.7760166E-02  7.3931247E+10              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02  8.9127306E-08 -1.4308016E+00  5.4408327E-01 -3.1879091E-02  7.3931247E+10              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02  6.9513037E-08  1.6602919E+00  3.3800834E-01 -2.5363945E-02  7.3931247E+10              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02  5.1062951E-08  3.4365185E+00  1.7829986E-01 -1.8999523E-02  7.3931247E+10              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02  3.5022525E-08  4.2278099E+00  6.2081488E-02 -1.3283357E-02  7.3931247E+10              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02  2.1946605E-08  4.3304920E+00 -1.6273557E-02 -8.4819328E-03  7.3931247E+10              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02  1.1907192E-08  3.9934707E+00 -6.3683975E-02 -4.6876280E-03  7.3931247E+10              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02  4.6679680E-09  3.4134427E+00 -8.7296105E-02 -1.8712969E-03  7.3931247E+10              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02 -1.7777694E-10  2.7364067E+00 -9.3771604E-02  7.2547283E-05  7.3931247E+10              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02 -3.1047753E-09  2.0631316E+00 -8.8868765E-02  1.2893523E-03  7.3931247E+10              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02 -4.5851222E-09  1.4566965E+00 -7.7253449E-02  1.9371243E-03  7.3931247E+10              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02 -5.0440452E-09  9.5068196E-01 -6.2477423E-02  2.1673274E-03  7.3931247E+10              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02 -4.8363576E-09  5.5702164E-01 -4.7068569E-02  2.1129098E-03  7.3931247E+10              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02 -4.2380908E-09  2.7289456E-01 -3.2686703E-02  1.8820531E-03  7.3931247E+10              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02 -3.4484726E-09  8.6333119E-02 -2.0308891E-02  1.5562281E-03  7.3931247E+10              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -2.5983182E-09 -1.9553462E-02 -1.0417869E-02  1.1912780E-03  7.3931247E+10              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02 -1.7618746E-09 -6.3684191E-02 -3.1755743E-03  8.2047048E-04  7.3931247E+10              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02 -9.7008586E-10 -6.5281731E-02  1.4295640E-03  4.5873459E-04  7.3931247E+10              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02 -2.2407212E-10 -4.3098470E-02  3.4682700E-03  1.0757264E-04  7.3931247E+10              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02  4.9172130E-10 -1.5338644E-02  2.9929493E-03 -2.3960615E-04  7.3931247E+10              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02  1.1967594E-09  0.0000000E+00  0.0000000E+00 -5.9177407E-04  7.3932600E+10              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  3.7992350E-02 -9.3653354E+05  2.0000000E+04  0.0000000E+00  7.3931247E+10              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  3.7664005E-02 -7.9253354E+05  1.9562816E+04 -1.2143998E+02  7.3931247E+10              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  3.6779942E-02 -6.5482899E+05  1.8577585E+04 -1.5223535E+02  7.3931247E+10              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  3.5436718E-02 -5.2501632E+05  1.7394664E+04 -1.7635381E+02  7.3931247E+10              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  3.3725356E-02 -4.0434583E+05  1.6061910E+04 -1.9385557E+02  7.3931247E+10              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  3.1730471E-02 -2.9372481E+05  1.4626736E+04 -2.0480390E+02  7.3931247E+10              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  2.9529628E-02 -1.9372083E+05  1.3131208E+04 -2.1062049E+02  7.3931247E+10              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  2.7192950E-02 -1.0463542E+05  1.1603016E+04 -2.1387724E+02  7.3931247E+10              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  2.4782902E-02 -2.6637395E+04  1.0060575E+04 -2.1457867E+02  7.3931247E+10              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  2.2354177E-02  4.0236867E+04  8.5223493E+03 -2.1270629E+02  7.3931247E+10              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.9953665E-02  9.6084435E+04  7.0059296E+03 -2.0852142E+02  7.3931247E+10              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  1.7620526E-02  1.4112225E+05  5.5289758E+03 -2.0174353E+02  7.3931247E+10              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  1.5386342E-02  1.7570169E+05  4.1567847E+03 -1.7942066E+02  7.3931247E+10              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  1.3275358E-02  2.0097995E+05  2.9436331E+03 -1.5756588E+02  7.3931247E+10              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  1.1305300E-02  2.1809000E+05  1.8850651E+03 -1.3648078E+02  7.3931247E+10              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  9.4881642E-03  2.2812489E+05  9.7462735E+02 -1.1641859E+02  7.3931247E+10              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  7.8309881E-03  2.3212464E+05  2.0421997E+02 -9.7583455E+01  7.3931247E+10              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  6.3365760E-03  2.3106566E+05 -4.3555258E+02 -8.0131141E+01  7.3931247E+10              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  5.0041853E-03  2.2585268E+05 -9.5504067E+02 -6.4171107E+01  7.3931247E+10              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02  3.8301607E-03  2.1731307E+05 -1.3652274E+03 -4.9769657E+01  7.3931247E+10              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  2.8085142E-03  2.0619340E+05 -1.6774325E+03 -3.6953974E+01  7.3931247E+10              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02  1.9314490E-03  1.9315804E+05 -1.9030471E+03 -2.5716748E+01  7.3931247E+10              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  1.1898246E-03  1.7878953E+05 -2.0533035E+03 -1.6021145E+01  7.3931247E+10              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02  5.7356599E-04  1.6359047E+05 -2.1390807E+03 -7.8058582E+00  7.3931247E+10              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  7.2015724E-05  1.4798676E+05 -2.1707460E+03 -9.9005690E-01  7.3931247E+10              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02 -3.2576740E-04  1.3233173E+05 -2.1580740E+03  4.5100753E+00  7.3931247E+10              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02 -6.3076058E-04  1.1691050E+05 -2.1101880E+03  8.7915723E+00  7.3931247E+10              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02 -8.5377704E-04  1.0194502E+05 -2.0353973E+03  1.1983632E+01  7.3931247E+10              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02 -1.0053105E-03  8.7600778E+04 -1.9410896E+03  1.4212960E+01  7.3931247E+10              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02 -1.0954189E-03  7.3993333E+04 -1.8337549E+03  1.5602211E+01  7.3931247E+10              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02 -1.1336439E-03  6.1194707E+04 -1.7190175E+03  1.6269308E+01  7.3931247E+10              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02 -1.1289596E-03  4.9239481E+04 -1.6016707E+03  1.6327024E+01  7.3931247E+10              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02 -1.0897489E-03  3.8130649E+04 -1.4857154E+03  1.5882782E+01  7.3931247E+10              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02 -1.0238014E-03  2.7845180E+04 -1.3743982E+03  1.5038666E+01  7.3931247E+10              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02 -9.3832902E-04  1.8339315E+04 -1.2551301E+03  1.8091361E+01  7.3931247E+10              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02 -8.3999727E-04  9.7713069E+03 -1.1099247E+03  2.2243466E+01  7.3931247E+10              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02 -7.3481397E-04  2.3563997E+03 -9.4075243E+02  2.4748830E+01  7.3931247E+10              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02 -6.2797837E-04 -3.7755281E+03 -7.5923741E+02  2.5672008E+01  7.3931247E+10              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02 -5.2379015E-04 -8.5766189E+03 -5.7615563E+02  2.5184041E+01  7.3931247E+10              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02 -4.2561578E-04 -1.2072169E+04 -4.0079152E+02  2.3528211E+01  7.3931247E+10              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -3.3590632E-04 -1.4348017E+04 -2.4053474E+02  2.0987562E+01  7.3931247E+10              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02 -2.5625757E-04 -1.5535869E+04 -1.0069744E+02  1.7856131E+01  7.3931247E+10              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02 -1.8750245E-04 -1.5798060E+04  1.5479576E+01  1.4415264E+01  7.3931247E+10              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02 -1.2982481E-04 -1.5312963E+04  1.0667113E+02  1.0915722E+01  7.3931247E+10              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02 -8.2884494E-05 -1.4261996E+04  1.7320436E+02  7.5657299E+00  7.3931247E+10              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -4.5944575E-05 -1.2818821E+04  2.1672969E+02  4.5246402E+00  7.3931247E+10              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02 -1.7993110E-05 -1.1141088E+04  2.3986386E+02  1.9015191E+00  7.3931247E+10              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02  2.1463119E-06 -9.3647811E+03  2.4583713E+02 -2.4227655E-01  7.3931247E+10              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02  1.5719224E-05 -7.6010336E+03  2.3816968E+02 -1.8875708E+00  7.3931247E+10              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02  2.3962353E-05 -5.9351377E+03  2.2039465E+02 -3.0499379E+00  7.3931247E+10              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02  2.8043810E-05 -4.4273506E+03  1.9583804E+02 -3.7713429E+00  7.3931247E+10              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02  2.9020845E-05 -3.1150699E+03  1.6745914E+02 -4.1116849E+00  7.3931247E+10              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02  2.7813617E-05 -2.0159389E+03  1.3774983E+02 -4.1409025E+00  7.3931247E+10              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02  2.5192829E-05 -1.1314724E+03  1.0868699E+02 -3.9321069E+00  7.3931247E+10              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02  2.1778662E-05 -4.5084621E+02  8.1729706E+01 -3.5560286E+00  7.3931247E+10              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02  1.8048364E-05  4.5435417E+01  5.7851190E+01 -3.0768924E+00  7.3931247E+10              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02  1.4349926E-05  3.8221094E+02  3.7595455E+01 -2.5497007E+00  7.3931247E+10              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02  1.0919491E-05  5.8680997E+02  2.1148853E+01 -2.0188000E+00  7.3931247E+10              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02  7.9005231E-06  6.8675442E+02  8.4180446E+00 -1.5175357E+00  7.3931247E+10              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02  5.3631014E-06  7.0802981E+02 -8.9262337E-01 -1.0687610E+00  7.3931247E+10              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02  3.3221445E-06  6.7390064E+02 -7.2096108E+00 -6.8595774E-01  7.3931247E+10              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02  1.7537214E-06  6.0421142E+02 -1.1028108E+01 -3.7473590E-01  7.3931247E+10              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02  6.0896656E-07  5.1509589E+02 -1.2861389E+01 -1.3450878E-01  7.3931247E+10              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02 -1.7460720E-07  4.1900742E+02 -1.3202252E+01  3.9824479E-02  7.3931247E+10              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02 -6.6437630E-07  3.2498345E+02 -1.2496151E+01  1.5631472E-01  7.3931247E+10              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02 -9.2626960E-07  2.3906284E+02 -1.1124850E+01  2.2460222E-01  7.3931247E+10              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02 -1.0205339E-06  1.6478561E+02 -9.3989758E+00  2.5480732E-01  7.3931247E+10              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02 -9.9925193E-07  1.0371759E+02 -7.5575918E+00  2.5668824E-01  7.3931247E+10              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02 -9.0524397E-07  5.5956290E+01 -5.7729082E+00  2.3905719E-01  7.3931247E+10              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02 -7.7199991E-07  2.0587713E+01 -4.1583599E+00  2.0942845E-01  7.3931247E+10              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02 -6.2431991E-07 -3.9240928E+00 -2.7785184E+00  1.7386086E-01  7.3931247E+10              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02 -4.7939145E-07 -1.9422952E+01 -1.6595894E+00  1.3695274E-01  7.3931247E+10              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02 -3.4808221E-07 -2.7822181E+01 -7.9955232E-01  1.0194646E-01  7.3931247E+10              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02 -2.3628166E-07 -3.0936505E+01 -1.7729248E-01  7.0903496E-02  7.3931247E+10              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02 -1.4617354E-07 -3.0375192E+01  2.3965866E-01  4.4916266E-02  7.3931247E+10              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02 -7.7364268E-08 -2.7485420E+01  4.8894359E-01  2.4329546E-02  7.3931247E+10              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02 -2.7827550E-08 -2.3334405E+01  6.0875563E-01  8.9515773E-03  7.3931247E+10              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02  5.3472711E-09 -1.8719339E+01  6.3465030E-01 -1.7586127E-03  7.3931247E+10              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02  2.5396241E-08 -1.4195440E+01  5.9759266E-01 -8.5351788E-03  7.3931247E+10              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02  3.5491481E-08 -1.0114005E+01  5.2300531E-01 -1.2183530E-02  7.3931247E+10              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02  3.8494861E-08 -6.6641640E+00  4.3057450E-01 -1.3491694E-02  7.3931247E+10              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02  3.6825383E-08 -3.9137323E+00  3.3458621E-01 -1.3171718E-02  7.3931247E+10              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02  3.2411627E-08 -1.8461225E+00  2.4459311E-01 -1.1826368E-02  7.3931247E+10              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02  2.6703385E-08 -3.9159157E-01  1.6624928E-01 -9.9358062E-03  7.3931247E+10              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02  2.0720562E-08  5.4786716E-01  1.0218833E-01 -7.8589029E-03  7.3931247E+10              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02  1.5121899E-08  1.0799204E+00  5.2856736E-02 -5.8443174E-03  7.3931247E+10              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02  1.0280467E-08  1.3090042E+00  1.7247207E-02 -4.0472184E-03  7.3931247E+10              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02  6.3568987E-09  1.3282801E+00 -6.4968615E-03 -2.5483561E-03  7.3931247E+10              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02  3.3647098E-09  1.2154493E+00 -2.0614003E-02 -1.3730721E-03  7.3931247E+10              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02  1.2247844E-09  1.0314385E+00 -2.7388127E-02 -5.0862894E-04  7.3931247E+10              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02 -1.9190471E-10  8.2106032E-01 -2.8927318E-02  8.1075977E-05  7.3931247E+10              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02 -1.0328728E-09  6.1488512E-01 -2.7037746E-02  4.4380521E-04  7.3931247E+10              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02 -1.4426884E-09  4.3171678E-01 -2.3171030E-02  6.3028229E-04  7.3931247E+10              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02 -1.5497876E-09  2.8122228E-01 -1.8424385E-02  6.8823032E-04  7.3931247E+10              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02 -1.4596960E-09  1.6640564E-01 -1.3575320E-02  6.5873222E-04  7.3931247E+10              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -1.2529222E-09  8.5737673E-02 -9.1358990E-03  5.7444025E-04  7.3931247E+10              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02 -9.8602969E-10  3.4848691E-02 -5.4148852E-03  4.5917470E-04  7.3931247E+10              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02 -6.9470160E-10  7.7633258E-03 -2.5792175E-03  3.2851077E-04  7.3931247E+10              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02 -3.9792993E-10 -2.2920411E-03 -7.0884064E-04  1.9103836E-04  7.3931247E+10              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02 -1.0276542E-10 -2.4439794E-03  1.5916952E-04  5.0075573E-05  7.3931247E+10              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02  1.9068540E-10  0.0000000E+00  0.0000000E+00 -9.4290191E-05  7.3932600E+10              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  2.0000000E+04  1.0455526E-01  7.9457242E+05  2.0000000E+04 -1.2692094E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  2.0000000E+04  3.7992350E-02 -9.3653354E+05  2.0000000E+04  0.0000000E+00                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
