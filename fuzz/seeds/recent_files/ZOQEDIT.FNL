C:\ZOQMIX\Examples\daily.dck
/home/user/decks/borehole.dck

x.dk
C:\Decks\Table run.ZQD
