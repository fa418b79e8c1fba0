@echo off
rem Runs corvath1.exe in the folder this file is in, wherever it was unpacked,
rem and passes its exit status on: schedule this file as it is.
setlocal
cd /d "%~dp0"
corvath1.exe %*
set status=%errorlevel%
if %status%==0 exit /b 0
rem Double-clicked, Explorer starts this as cmd /c ""path" " and its window
rem closes at the end: then the failure stays up to a minute, or until a key.
rem A scheduler's or a board's run has another command line and ends at once.
rem Each quote in the line becomes [q] first: then no name in it can upset cmd.
set "started_as=%cmdcmdline:"=[q]%"
set "started_as=%started_as:"=%"
if "%started_as:~-7%"=="[q] [q]" timeout /t 60
exit /b %status%
