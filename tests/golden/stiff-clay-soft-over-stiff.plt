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
  2.8444449E-03  3.2083333E+01                                                                          Line 8(2): y, p, for soft clay
  2.2755560E-02  6.4166668E+01                                                                          Line 8(3): y, p, for soft clay
  7.6800004E-02  9.6249999E+01                                                                          Line 8(4): y, p, for soft clay
  1.8204448E-01  1.2833334E+02                                                                          Line 8(5): y, p, for soft clay
  3.5555559E-01  1.6041667E+02                                                                          Line 8(6): y, p, for soft clay
  6.1440003E-01  1.9250000E+02                                                                          Line 8(7): y, p, for soft clay
  9.7564445E-01  2.2458333E+02                                                                          Line 8(8): y, p, for soft clay
  1.4563558E+00  2.5666668E+02                                                                          Line 8(9): y, p, for soft clay
  2.0736002E+00  2.8875001E+02                                                                          Line 8(10): y, p, for soft clay
  2.8444448E+00  3.2083335E+02                                                                          Line 8(11): y, p, for soft clay
  3.7859556E+00  3.5291667E+02                                                                          Line 8(12): y, p, for soft clay
  4.9152002E+00  3.8500001E+02                                                                          Line 8(13): y, p, for soft clay
  6.2492449E+00  4.1708335E+02                                                                          Line 8(14): y, p, for soft clay
  7.8051556E+00  4.4916668E+02                                                                          Line 8(15): y, p, for soft clay
  9.6000000E+00  4.8125001E+02                                                                          Line 8(16): y, p, for soft clay
  1.0200000E+01  4.8125000E+02                                                                          Line 8(17): y, p, for soft clay
  1.8000000E+02   17                                                                                    Line 7:  p-y curve depth in stiff clay w/o free water, no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y, p, for stiff clay w/o water
  4.8000000E-05  2.0197400E+01                                                                          Line 8(2): y, p, for stiff clay w/o water
  2.4000000E-04  1.0098700E+02                                                                          Line 8(3): y, p, for stiff clay w/o water
  4.8000000E-04  2.0197400E+02                                                                          Line 8(4): y, p, for stiff clay w/o water
  2.4000000E-03  3.0202157E+02                                                                          Line 8(5): y, p, for stiff clay w/o water
  4.8000000E-03  3.5916620E+02                                                                          Line 8(6): y, p, for stiff clay w/o water
  2.4000000E-02  5.3707874E+02                                                                          Line 8(7): y, p, for stiff clay w/o water
  4.8000000E-02  6.3869785E+02                                                                          Line 8(8): y, p, for stiff clay w/o water
  1.2000000E-01  8.0312003E+02                                                                          Line 8(9): y, p, for stiff clay w/o water
  2.4000000E-01  9.5507606E+02                                                                          Line 8(10): y, p, for stiff clay w/o water
  3.6000000E-01  1.0569654E+03                                                                          Line 8(11): y, p, for stiff clay w/o water
  4.8000000E-01  1.1357832E+03                                                                          Line 8(12): y, p, for stiff clay w/o water
  1.2000000E+00  1.4281718E+03                                                                          Line 8(13): y, p, for stiff clay w/o water
  2.4000000E+00  1.6983921E+03                                                                          Line 8(14): y, p, for stiff clay w/o water
  4.8000000E+00  2.0197400E+03                                                                          Line 8(15): y, p, for stiff clay w/o water
  4.9199999E+00  2.0197400E+03                                                                          Line 8(16): y, p, for stiff clay w/o water
  5.0399998E+00  2.0197400E+03                                                                          Line 8(17): y, p, for stiff clay w/o water
  3.6000000E+02   17                                                                                    Line 7:  p-y curve depth in stiff clay w/o free water, no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y, p, for stiff clay w/o water
  4.8000000E-05  3.6000001E+01                                                                          Line 8(2): y, p, for stiff clay w/o water
  2.4000000E-04  1.8000000E+02                                                                          Line 8(3): y, p, for stiff clay w/o water
  4.8000000E-04  3.6000000E+02                                                                          Line 8(4): y, p, for stiff clay w/o water
  2.4000000E-03  5.3832556E+02                                                                          Line 8(5): y, p, for stiff clay w/o water
  4.8000000E-03  6.4018059E+02                                                                          Line 8(6): y, p, for stiff clay w/o water
  2.4000000E-02  9.5729326E+02                                                                          Line 8(7): y, p, for stiff clay w/o water
  4.8000000E-02  1.1384200E+03                                                                          Line 8(8): y, p, for stiff clay w/o water
  1.2000000E-01  1.4314873E+03                                                                          Line 8(9): y, p, for stiff clay w/o water
  2.4000000E-01  1.7023349E+03                                                                          Line 8(10): y, p, for stiff clay w/o water
  3.6000000E-01  1.8839433E+03                                                                          Line 8(11): y, p, for stiff clay w/o water
  4.8000000E-01  2.0244288E+03                                                                          Line 8(12): y, p, for stiff clay w/o water
  1.2000000E+00  2.5455844E+03                                                                          Line 8(13): y, p, for stiff clay w/o water
  2.4000000E+00  3.0272271E+03                                                                          Line 8(14): y, p, for stiff clay w/o water
  4.8000000E+00  3.6000000E+03                                                                          Line 8(15): y, p, for stiff clay w/o water
  4.9199999E+00  3.6000000E+03                                                                          Line 8(16): y, p, for stiff clay w/o water
  5.0399998E+00  3.6000000E+03                                                                          Line 8(17): y, p, for stiff clay w/o water
    2  101    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  3.5793609E-01  5.5416783E-07  2.0000000E+04 -8.3519910E+01  7.3931247E+10              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  3.3594073E-01  1.4183516E+05  1.9373565E+04 -9.0489855E+01  7.3931247E+10              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  3.1404483E-01  2.7897933E+05  1.8698245E+04 -9.7098864E+01  7.3931247E+10              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  2.9234454E-01  4.1108990E+05  1.7976743E+04 -1.0331852E+02  7.3931247E+10              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  2.7093251E-01  5.3784443E+05  1.7211965E+04 -1.0911990E+02  7.3931247E+10              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  2.4989761E-01  6.5894219E+05  1.6407028E+04 -1.1447351E+02  7.3931247E+10              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  2.2932476E-01  7.7410564E+05  1.5565267E+04 -1.1934919E+02  7.3931247E+10              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  2.0929470E-01  8.8308203E+05  1.4690232E+04 -1.2371597E+02  7.3931247E+10              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  1.8988385E-01  9.8564498E+05  1.3785703E+04 -1.2754200E+02  7.3931247E+10              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  1.7116413E-01  1.0815962E+06  1.2855693E+04 -1.3079434E+02  7.3931247E+10              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.5320282E-01  1.1707670E+06  1.1904453E+04 -1.3343888E+02  7.3931247E+10              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  1.3606244E-01  1.2530203E+06  1.0936489E+04 -1.3544013E+02  7.3931247E+10              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  1.1980066E-01  1.3282524E+06  9.9565641E+03 -1.3676111E+02  7.3931247E+10              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  1.0447025E-01  1.3963948E+06  8.9697167E+03 -1.3736316E+02  7.3931247E+10              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  9.0118973E-02  1.4574163E+06  7.9812679E+03 -1.3720594E+02  7.3931247E+10              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  7.6789628E-02  1.5113251E+06  6.9968354E+03 -1.3624755E+02  7.3931247E+10              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  6.4520012E-02  1.5581707E+06  6.0223422E+03 -1.3444499E+02  7.3931247E+10              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  5.3342973E-02  1.5980468E+06  3.8533027E+03 -4.6806600E+02  7.3931247E+10              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  4.3286472E-02  1.6136583E+06  4.9127730E+02 -4.6582993E+02  7.3931247E+10              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02  3.4361455E-02  1.6051212E+06 -2.8426591E+03 -4.6026352E+02  7.3931247E+10              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  2.6561936E-02  1.5727240E+06 -6.1233198E+03 -4.5103110E+02  7.3931247E+10              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02  1.9865199E-02  1.5169454E+06 -9.3227335E+03 -4.3769494E+02  7.3931247E+10              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  1.4232132E-02  1.4384766E+06 -1.2409122E+04 -4.1963532E+02  7.3931247E+10              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02  9.6077125E-03  1.3382540E+06 -1.5344958E+04 -3.9587445E+02  7.3931247E+10              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  5.9216664E-03  1.2175093E+06 -1.8082748E+04 -3.6462297E+02  7.3931247E+10              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  3.0893282E-03  1.0778624E+06 -2.0553802E+04 -3.2178092E+02  7.3931247E+10              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02  1.0127785E-03  9.2153450E+05 -2.2621713E+04 -2.5263883E+02  7.3931247E+10              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02 -4.1759863E-04  7.5210976E+05 -2.2851393E+04  1.8883903E+02  7.3931247E+10              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02 -1.3206024E-03  5.9247444E+05 -2.1130159E+04  2.8928146E+02  7.3931247E+10              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02 -1.8081678E-03  4.4783548E+05 -1.8923484E+04  3.2368382E+02  7.3931247E+10              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02 -1.9817145E-03  3.1997628E+05 -1.6526094E+04  3.4225791E+02  7.3931247E+10              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02 -1.9308964E-03  2.0985973E+05 -1.4029928E+04  3.5112147E+02  7.3931247E+10              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02 -1.7329264E-03  1.1794531E+05 -1.1496468E+04  3.5261737E+02  7.3931247E+10              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02 -1.4522540E-03  4.4310587E+04 -8.9747746E+03  3.4785304E+02  7.3931247E+10              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02 -1.1405114E-03 -1.1291439E+04 -6.5078824E+03  3.3739478E+02  7.3931247E+10              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02 -8.3668630E-04 -4.9402920E+04 -4.1358131E+03  3.2151336E+02  7.3931247E+10              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02 -5.6750211E-04 -7.0847148E+04 -1.8974840E+03  3.0024473E+02  7.3931247E+10              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02 -3.4799538E-04 -7.6726689E+04 -4.3659179E+01  2.1470660E+02  7.3931247E+10              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02 -1.8228879E-04 -7.1475840E+04  1.1454432E+03  1.1559961E+02  7.3931247E+10              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02 -6.6700487E-05 -6.0232308E+04  1.7180310E+03  4.3452562E+01  7.3931247E+10              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02  6.6534018E-06 -4.6736194E+04  1.8584389E+03 -4.4503646E+00  7.3931247E+10              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02  4.7236244E-05 -3.3470788E+04  1.7256882E+03 -3.2424815E+01  7.3931247E+10              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02  6.4349638E-05 -2.1886284E+04  1.4458436E+03 -4.5309803E+01  7.3931247E+10              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02  6.6116544E-05 -1.2650640E+04  1.1108961E+03 -4.7731162E+01  7.3931247E+10              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02  5.9012922E-05 -5.8893798E+03  7.8450909E+02 -4.2931901E+01  7.3931247E+10              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02  4.7779714E-05 -1.3537092E+03  5.0417415E+02 -3.4938916E+01  7.3931247E+10              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02  3.5597295E-05  1.3707279E+03  2.8420361E+02 -2.6164013E+01  7.3931247E+10              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02  2.4376021E-05  2.7388227E+03  1.2518513E+02 -1.8007786E+01  7.3931247E+10              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02  1.5075186E-05  3.1733939E+03  2.0061131E+01 -1.1193326E+01  7.3931247E+10              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02  7.9995108E-06  3.0277030E+03 -4.1725529E+01 -5.9696350E+00  7.3931247E+10              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02  3.0468362E-06  2.5725462E+03 -7.1442673E+01 -2.2851272E+00  7.3931247E+10              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02 -1.0198947E-07  1.9989285E+03 -7.9392382E+01  7.6874565E-02  7.3931247E+10              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02 -1.8491825E-06  1.4292959E+03 -7.4072913E+01  1.4007557E+00  7.3931247E+10              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02 -2.5941646E-06  9.3227855E+02 -6.1920885E+01  1.9748078E+00  7.3931247E+10              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02 -2.6854404E-06  5.3763519E+02 -4.7415873E+01  2.0543619E+00  7.3931247E+10              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -2.3997307E-06  2.4948997E+02 -3.3378916E+01  1.8447930E+00  7.3931247E+10              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02 -1.9390806E-06  5.6978809E+01 -2.1345077E+01  1.4979398E+00  7.3931247E+10              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02 -1.4384775E-06 -5.7879149E+01 -1.1932669E+01  1.1166182E+00  7.3931247E+10              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02 -9.7845877E-07 -1.1485162E+02 -5.1653308E+00  7.6319786E-01  7.3931247E+10              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02 -5.9897307E-07 -1.3225991E+02 -7.2781600E-01  4.6944515E-01  7.3931247E+10              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -3.1222696E-07 -1.2533217E+02  1.8473500E+00  2.4587874E-01  7.3931247E+10              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02 -1.1336277E-07 -1.0565807E+02  3.0554273E+00  8.9698297E-02  7.3931247E+10              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02  1.1414820E-08 -8.1334016E+01  3.3456720E+00 -9.0747818E-03  7.3931247E+10              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02  7.9161651E-08 -5.7480396E+01  3.0853734E+00 -6.3230370E-02  7.3931247E+10              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02  1.0660369E-07 -3.6904638E+01  2.5497661E+00 -8.5549461E-02  7.3931247E+10              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  1.0816849E-07 -2.0763765E+01  1.9278290E+00 -8.7210845E-02  7.3931247E+10              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02  9.5173901E-08 -9.1439014E+00  1.3363428E+00 -7.7090861E-02  7.3931247E+10              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02  7.5767684E-08 -1.5204282E+00  8.3685428E-01 -6.1655954E-02  7.3931247E+10              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02  5.5295354E-08  2.9068003E+00  4.5215862E-01 -4.5203953E-02  7.3931247E+10              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02  3.6861250E-08  4.9906559E+00  1.8044410E-01 -3.0272302E-02  7.3931247E+10              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  2.1926554E-08  5.5051953E+00  6.3419459E-03 -1.8089407E-02  7.3931247E+10              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02  1.0852057E-08  5.0819799E+00 -9.1157031E-02 -8.9936420E-03  7.3931247E+10              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02  3.3410030E-09  4.1925341E+00 -1.3354713E-01 -2.7813850E-03  7.3931247E+10              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02 -1.2302792E-09  3.1589012E+00 -1.3985636E-01  1.0288210E-03  7.3931247E+10              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02 -3.5865650E-09  2.1786025E+00 -1.2530683E-01  3.0127147E-03  7.3931247E+10              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02 -4.4152322E-09  1.3544829E+00 -1.0104979E-01  3.7253522E-03  7.3931247E+10              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02 -4.2941467E-09  7.2348551E-01 -7.4537080E-02  3.6392894E-03  7.3931247E+10              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02 -3.6657591E-09  2.8114892E-01 -5.0201919E-02  3.1204775E-03  7.3931247E+10              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02 -2.8402320E-09  5.7787163E-04 -3.0225966E-02  2.4283984E-03  7.3931247E+10              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02 -2.0142998E-09 -1.5410500E-01 -1.5256524E-02  1.7297800E-03  7.3931247E+10              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02 -1.2964247E-09 -2.1911607E-01 -5.0039170E-03  1.1181664E-03  7.3931247E+10              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02 -7.3219213E-10 -2.2616140E-01  1.3048231E-03  6.3426145E-04  7.3931247E+10              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02 -3.2654209E-10 -2.0032662E-01  4.6108942E-03  2.8409162E-04  7.3931247E+10              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02 -6.1359475E-11 -1.5976453E-01  5.8266302E-03  5.3612842E-05  7.3931247E+10              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02  9.1797533E-11 -1.1642314E-01  5.7296481E-03 -8.0552336E-05  7.3931247E+10              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02  1.6331956E-10 -7.7257594E-02  4.9215283E-03 -1.4392537E-04  7.3931247E+10              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02  1.8066918E-10 -4.5553135E-02  3.8277850E-03 -1.5989223E-04  7.3931247E+10              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02  1.6607731E-10 -2.2137490E-02  2.7208086E-03 -1.4760121E-04  7.3931247E+10              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02  1.3596281E-10 -6.3734914E-03  1.7525957E-03 -1.2134681E-04  7.3931247E+10              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02  1.0137926E-10  3.0998887E-03  9.8864705E-04 -9.0861163E-05  7.3931247E+10              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02  6.8969331E-11  7.8630261E-03  4.3808622E-04 -6.2072399E-05  7.3931247E+10              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02  4.2072893E-11  9.4083303E-03  7.7741427E-05 -3.8023378E-05  7.3931247E+10              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02  2.1773502E-11  8.9825026E-03 -1.3027677E-04 -1.9759454E-05  7.3931247E+10              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02  7.7725698E-12  7.5323449E-03 -2.2690872E-04 -7.0827544E-06  7.3931247E+10              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02 -9.4674238E-13  5.7150171E-03 -2.4928806E-04  8.6626930E-07  7.3931247E+10              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -5.6587303E-12  3.9425968E-03 -2.2745324E-04  5.1989585E-06  7.3931247E+10              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02 -7.6062008E-12  2.4396904E-03 -1.8347680E-04  7.0167203E-06  7.3931247E+10              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02 -7.8429798E-12  1.3005309E-03 -1.3206419E-04  7.2645602E-06  7.3931247E+10              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02 -7.1678371E-12  5.3796612E-04 -8.1913852E-05  6.6660886E-06  7.3931247E+10              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02 -6.1154767E-12  1.2097140E-04 -3.7358758E-05  5.7103265E-06  7.3931247E+10              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02 -4.9782922E-12  0.0000000E+00  0.0000000E+00  4.6671490E-06  7.3932600E+10              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  8.5064742E-02 -1.3753102E+06  2.0000000E+04 -5.1736458E+01  7.3931247E+10              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+00  8.4582563E-02 -1.2326512E+06  1.9608033E+04 -5.7143202E+01  7.3931247E+10              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+01  8.3236060E-02 -1.0929545E+06  1.9177766E+04 -6.2375337E+01  7.3931247E+10              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+01  8.1123185E-02 -9.5649138E+05  1.8710597E+04 -6.7393911E+01  7.3931247E+10              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+01  7.8339627E-02 -8.2352193E+05  1.8208199E+04 -7.2161206E+01  7.3931247E+10              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  7.4978621E-02 -6.9429332E+05  1.7672513E+04 -7.6640304E+01  7.3931247E+10              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+01  7.1130783E-02 -5.6903774E+05  1.7105747E+04 -8.0794729E+01  7.3931247E+10              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+01  6.6883940E-02 -4.4797056E+05  1.6510369E+04 -8.4588129E+01  7.3931247E+10              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+01  6.2322983E-02 -3.3128843E+05  1.5889109E+04 -8.7983997E+01  7.3931247E+10              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+01  5.7529730E-02 -2.1916738E+05  1.5244963E+04 -9.0945403E+01  7.3931247E+10              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  5.2582798E-02 -1.1176095E+05  1.4581195E+04 -9.3434757E+01  7.3931247E+10              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.9200000E+01  4.7557500E-02 -9.1981791E+03  1.3901341E+04 -9.5413583E+01  7.3931247E+10              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.6400000E+01  4.2525753E-02  8.8418355E+04  1.3209219E+04 -9.6842345E+01  7.3931247E+10              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.3600000E+01  3.7556004E-02  1.8101458E+05  1.2508938E+04 -9.7680357E+01  7.3931247E+10              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0080000E+02  3.2713181E-02  2.6854706E+05  1.1804899E+04 -9.7885873E+01  7.3931247E+10              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  2.8058660E-02  3.5100513E+05  1.1101811E+04 -9.7416530E+01  7.3931247E+10              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1520000E+02  2.3650262E-02  4.2841313E+05  1.0404681E+04 -9.6230507E+01  7.3931247E+10              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2240000E+02  1.9542264E-02  5.0083254E+05  8.7471021E+03 -3.6420819E+02  7.3931247E+10              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2960000E+02  1.5785446E-02  5.5437140E+05  6.1325367E+03 -3.6205997E+02  7.3931247E+10              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3680000E+02  1.2417348E-02  5.8914107E+05  3.5441706E+03 -3.5693063E+02  7.3931247E+10              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  9.4623513E-03  6.0540746E+05  1.0045031E+03 -3.4853254E+02  7.3931247E+10              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5120000E+02  6.9318616E-03  6.0360592E+05 -1.4616037E+03 -3.3649713E+02  7.3931247E+10              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5840000E+02  4.8246154E-03  5.8436037E+05 -3.8260989E+03 -3.2030709E+02  7.3931247E+10              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6560000E+02  3.1271181E-03  5.4851009E+05 -6.0561055E+03 -2.9913918E+02  7.3931247E+10              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7280000E+02  1.8142317E-03  4.9715245E+05 -8.1101523E+03 -2.7142936E+02  7.3931247E+10              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  8.4994462E-04  4.3172390E+05 -9.9270418E+03 -2.3326218E+02  7.3931247E+10              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8720000E+02  1.8837889E-04  3.5420304E+05 -1.1062754E+04 -8.2213492E+01  7.3931247E+10              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9440000E+02 -2.2482250E-04  2.7242024E+05 -1.0992728E+04  1.0166524E+02  7.3931247E+10              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0160000E+02 -4.4700500E-04  1.9590776E+05 -9.8734474E+03  2.0924602E+02  7.3931247E+10              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0880000E+02 -5.3181853E-04  1.3024260E+05 -8.2620861E+03  2.3835435E+02  7.3931247E+10              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02 -5.2530700E-04  7.6933722E+04 -6.5198627E+03  2.4559659E+02  7.3931247E+10              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2320000E+02 -4.6485016E-04  3.6356574E+04 -4.7712264E+03  2.4013574E+02  7.3931247E+10              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3040000E+02 -3.7890038E-04  8.2280622E+03 -3.1797002E+03  2.0195487E+02  7.3931247E+10              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3760000E+02 -2.8718114E-04 -9.4311086E+03 -1.8845146E+03  1.5781890E+02  7.3931247E+10              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4480000E+02 -2.0207493E-04 -1.8908948E+04 -9.0446302E+02  1.1441764E+02  7.3931247E+10              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02 -1.3022751E-04 -2.2455376E+04 -2.1923343E+02  7.5923916E+01  7.3931247E+10              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5920000E+02 -7.4125630E-05 -2.2065909E+04  2.1418595E+02  4.4470356E+01  7.3931247E+10              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6640000E+02 -3.3496186E-05 -1.9371098E+04  4.4867869E+02  2.0666516E+01  7.3931247E+10              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7360000E+02 -6.4496019E-06 -1.5604936E+04  5.3780235E+02  4.0900565E+00  7.3931247E+10              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8080000E+02  9.6549262E-06 -1.1626745E+04  5.2988335E+02 -6.2897783E+00  7.3931247E+10              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02  1.7606874E-05 -7.9746154E+03  4.6484301E+02 -1.1776984E+01  7.3931247E+10              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9520000E+02  1.9967085E-05 -4.9330052E+03  3.7310358E+02 -1.3706192E+01  7.3931247E+10              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0240000E+02  1.8868312E-05 -2.6019239E+03  2.7593335E+02 -1.3285537E+01  7.3931247E+10              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0960000E+02  1.5945091E-05 -9.5956493E+02  1.8666526E+02 -1.1511154E+01  7.3931247E+10              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1680000E+02  1.2349031E-05  8.6055851E+01  1.1288300E+02 -8.9839199E+00  7.3931247E+10              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02  8.8133118E-06  6.6595022E+02  5.7339841E+01 -6.4447344E+00  7.3931247E+10              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3120000E+02  5.7445521E-06  9.1174956E+02  1.8938712E+01 -4.2222459E+00  7.3931247E+10              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3840000E+02  3.3151039E-06  9.3866767E+02 -5.0778927E+00 -2.4490331E+00  7.3931247E+10              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4560000E+02  1.5438420E-06  8.3862790E+02 -1.8021102E+01 -1.1463027E+00  7.3931247E+10              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5280000E+02  3.6061928E-07  6.7916381E+02 -2.3116595E+01 -2.6911214E-01  7.3931247E+10              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -3.4637922E-07  5.0574894E+02 -2.3150175E+01  2.5978442E-01  7.3931247E+10              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6720000E+02 -6.9875061E-07  3.4580129E+02 -2.0318891E+01  5.2668328E-01  7.3931247E+10              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7440000E+02 -8.0864889E-07  2.1315690E+02 -1.6217646E+01  6.1255155E-01  7.3931247E+10              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8160000E+02 -7.6908326E-07  1.1226719E+02 -1.1904788E+01  5.8546464E-01  7.3931247E+10              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8880000E+02 -6.5079678E-07  4.1727961E+01 -8.0048205E+00  4.9785954E-01  7.3931247E+10              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -5.0325098E-07 -3.0022267E+00 -4.8197790E+00  3.8687420E-01  7.3931247E+10              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0320000E+02 -3.5781031E-07 -2.7676856E+01 -2.4319614E+00  2.7640847E-01  7.3931247E+10              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1040000E+02 -2.3177644E-07 -3.8022471E+01 -7.8919162E-01  1.7991647E-01  7.3931247E+10              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1760000E+02 -1.3240362E-07 -3.9041216E+01  2.3029705E-01  1.0327483E-01  7.3931247E+10              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2480000E+02 -6.0406195E-08 -3.4706193E+01  7.7252252E-01  4.7343356E-02  7.3931247E+10              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -1.2744471E-08 -2.7916892E+01  9.7908918E-01  1.0036271E-02  7.3931247E+10              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3920000E+02  1.5342151E-08 -2.0607309E+01  9.7151763E-01 -1.2139477E-02  7.3931247E+10              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4640000E+02  2.8979093E-08 -1.3927038E+01  8.4487735E-01 -2.3038379E-02  7.3931247E+10              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5360000E+02  3.2850507E-08 -8.4410755E+00  6.6747755E-01 -2.6239343E-02  7.3931247E+10              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6080000E+02  3.0803107E-08 -4.3153610E+00  4.8402573E-01 -2.4719494E-02  7.3931247E+10              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  2.5729810E-08 -1.4711050E+00  3.2035478E-01 -2.0744659E-02  7.3931247E+10              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7520000E+02  1.9624985E-08  2.9774789E-01  1.8844755E-01 -1.5896238E-02  7.3931247E+10              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8240000E+02  1.3728940E-08  1.2425398E+00  9.1002163E-02 -1.1171925E-02  7.3931247E+10              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8960000E+02  8.7041527E-09  1.6081790E+00  2.5166912E-02 -7.1156450E-03  7.3931247E+10              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9680000E+02  4.8070082E-09  1.6049433E+00 -1.4661330E-02 -3.9477556E-03  7.3931247E+10              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  2.0352371E-09  1.3970559E+00 -3.4917904E-02 -1.6790706E-03  7.3931247E+10              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1120000E+02  2.4307039E-10  1.1021255E+00 -4.1687759E-02 -2.0144459E-04  7.3931247E+10              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1840000E+02 -7.7629472E-10  7.9675216E-01 -4.0086404E-02  6.4626536E-04  7.3931247E+10              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2560000E+02 -1.2369836E-09  5.2488125E-01 -3.4035910E-02  1.0344275E-03  7.3931247E+10              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.3280000E+02 -1.3296299E-09  3.0663506E-01 -2.6291170E-02  1.1168891E-03  7.3931247E+10              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02 -1.2072661E-09  1.4628841E-01 -1.8603298E-02  1.0186308E-03  7.3931247E+10              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4720000E+02 -9.8232613E-10  3.8747573E-02 -1.1939150E-02  8.3252141E-04  7.3931247E+10              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5440000E+02 -7.3021664E-10 -2.5635352E-02 -6.7043239E-03  6.2159692E-04  7.3931247E+10              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6160000E+02 -4.9608244E-10 -5.7794692E-02 -2.9396332E-03  4.2415050E-04  7.3931247E+10              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6880000E+02 -3.0247343E-10 -6.7966071E-02 -4.7759482E-04  2.5974906E-04  7.3931247E+10              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02 -1.5652168E-10 -6.4672058E-02  9.4350163E-04  1.3499995E-04  7.3931247E+10              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8320000E+02 -5.5917461E-11 -5.4379647E-02  1.6038801E-03  4.8438502E-05  7.3931247E+10              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9040000E+02  6.5561837E-12 -4.1576185E-02  1.7577247E-03 -5.7038800E-06  7.3931247E+10              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.9760000E+02  3.9876940E-11 -2.9068411E-02  1.6117578E-03 -3.4842477E-05  7.3931247E+10              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0480000E+02  5.2815158E-11 -1.8366872E-02  1.3194818E-03 -4.6345302E-05  7.3931247E+10              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02  5.2874673E-11 -1.0067873E-02  9.8489382E-04 -4.6595806E-05  7.3931247E+10              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1920000E+02  4.5874675E-11 -4.1844010E-03  6.7099220E-04 -4.0599088E-05  7.3931247E+10              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2640000E+02  3.5940609E-11 -4.0558553E-04  4.0984350E-04 -3.1942217E-05  7.3931247E+10              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3360000E+02  2.5722149E-11  1.7173454E-03  2.1220626E-04 -2.2957019E-05  7.3931247E+10              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4080000E+02  1.6707878E-11  2.6501845E-03  7.5653019E-05 -1.4974436E-05  7.3931247E+10              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02  9.5518957E-12  2.8067489E-03 -9.2030946E-06 -8.5967063E-06  7.3931247E+10              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.5520000E+02  4.3639831E-12  2.5176600E-03 -5.4349457E-05 -3.9439498E-06  7.3931247E+10              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6240000E+02  9.4143352E-13  2.0241167E-03 -7.1623339E-05 -8.5435093E-07  7.3931247E+10              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6960000E+02 -1.0618216E-12  1.4862839E-03 -7.1215697E-05  9.6758494E-07  7.3931247E+10              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7680000E+02 -2.0229063E-12  9.9861068E-04 -6.1068938E-05  1.8509593E-06  7.3931247E+10              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -2.2837732E-12  6.0689120E-04 -4.6851904E-05  2.0982166E-06  7.3931247E+10              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9120000E+02 -2.1190928E-12  3.2394326E-04 -3.2260817E-05  1.9548631E-06  7.3931247E+10              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9840000E+02 -1.7272659E-12  1.4233543E-04 -1.9463742E-05  1.5998801E-06  7.3931247E+10              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0560000E+02 -1.2356347E-12  4.3665379E-05 -9.5672685E-06  1.1491403E-06  7.3931247E+10              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.1280000E+02 -7.1338556E-13  4.5667613E-06 -3.0323180E-06  6.6612378E-07  7.3931247E+10              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02 -1.8793428E-13  0.0000000E+00  0.0000000E+00  1.7618839E-07  7.3932600E+10              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  2.0000000E+04  3.5793609E-01  1.6136583E+06 -2.2851393E+04 -3.0549106E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  2.0000000E+04  8.5064742E-02 -1.3753102E+06  2.0000000E+04 -9.6373526E-19                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
