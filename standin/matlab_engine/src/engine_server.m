function zoq_engine_server(replyPath)
  % Serves the host: requests come on standard input, answers go to the reply pipe. Everything the
  % host asks for happens in the base workspace, where the m-files run.
  rmpath(fileparts(mfilename('fullpath')));
  out = fopen(replyPath, 'w');
  fwrite(out, uint8(7));
  fflush(out);
  while true
    op = fread(stdin, 1, 'uint8=>double');
    if isempty(op) || op == 4
      break;
    end
    if op == 0
      fwrite(out, uint8(0));
      fflush(out);
      continue;
    end
    n = fread(stdin, 1, 'uint32=>double');
    text = fread(stdin, [1 n], 'uint8=>char');
    switch op
      case 1
        try
          evalin('base', text);
        catch err
          fputs(stderr, ['error: ' err.message "\n"]);
          fflush(stderr);
        end
        fwrite(out, uint8(0));
      case 2
        dims = fread(stdin, [1 2], 'uint32=>double');
        values = fread(stdin, prod(dims), 'double=>double');
        if isvarname(text) && numel(values) == prod(dims)
          assignin('base', text, reshape(values, dims));
          fwrite(out, uint8(0));
        else
          fwrite(out, uint8(1));
        end
      case 3
        kind = 0;
        if isvarname(text) && evalin('base', ['exist(''' text ''', ''var'')']) == 1
          value = evalin('base', text);
          kind = 3;
          if isa(value, 'double') && ~issparse(value)
            kind = 2 - isreal(value);
          end
        end
        fwrite(out, uint8(kind));
        if kind > 0
          dims = size(value);
          fwrite(out, uint32([dims(1), prod(dims(2:end))]), 'uint32');
          if kind == 1
            fwrite(out, value(:), 'double');
          end
        end
    end
    fflush(out);
  end
  fclose(out);
end
