% Unit 1 of matlab_coupling.dck: a supply temperature from the outside temperature and a set point,
% and the number of times the engine has run this file.
global supplyCalls
if isempty(supplyCalls)
  supplyCalls = 0;
end
supplyCalls = supplyCalls + 1;
zoqOutputs = [zoqInputs(2) + 0.5 * (zoqInputs(2) - zoqInputs(1)), supplyCalls];
mFileErrorCode = 0;
