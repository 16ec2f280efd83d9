// The upper library of the layer check's fixture: it may call the lower one.
int LowerValue();

int UpperValue() {
  return 41;
}

int UpperTwice() {
  return LowerValue() * 2;
}
