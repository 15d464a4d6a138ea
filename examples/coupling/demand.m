% Unit 2 of matlab_coupling.dck: a heat demand from the supply temperature. It sets two of its three
% outputs; the coupling fills the third with -99999.
zoqOutputs = [max(0, 70 - zoqInputs(1)) * 100, zoqTime];
mFileErrorCode = 0;
