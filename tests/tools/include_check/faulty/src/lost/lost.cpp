// Defines one function that takes nothing and always returns zero.
int Lost() { return 0; }
