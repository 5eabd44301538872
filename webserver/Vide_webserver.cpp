namespace webserver {}
