# cmake -DSOURCE=<file> -DTARGET=<file> -P WindowsText.cmake: copies a text file with CR LF line ends, as the
# plainest Windows editors show it.
file(READ ${SOURCE} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${TARGET} "${text}")
