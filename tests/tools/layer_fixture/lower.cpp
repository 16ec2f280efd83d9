// The lower library of the layer check's fixture. It calls up into the
// upper one, which the test's first table forbids.
int UpperValue();

int LowerValue() {
  return UpperValue() + 1;
}
