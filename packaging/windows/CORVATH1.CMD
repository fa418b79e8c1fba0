cd /d C:\BBS
corvath1.exe
