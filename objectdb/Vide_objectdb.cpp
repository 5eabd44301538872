namespace objectdb {}
