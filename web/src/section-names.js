// Names of the pile section types and of the elastic section shapes in the JSON input form, each
// list in the order of the integer codes of the input data file: section types 0 to 14, shapes 1
// to 6. The schema of the input form and the model sketch both read them from here.

export const SECTION_TYPES = Object.freeze([
  'rectangular_concrete',
  'drilled_shaft',
  'cased_shaft',
  'cased_shaft_with_core',
  'steel_pipe',
  'circular_prestressed',
  'circular_hollow_prestressed',
  'square_prestressed',
  'square_hollow_prestressed',
  'octagonal_prestressed',
  'octagonal_hollow_prestressed',
  'elastic',
  'elastic_plastic',
  'user_ei',
  'micropile',
]);

export const ELASTIC_SHAPES = Object.freeze([
  'rectangular',
  'circular',
  'circular_pipe',
  'strong_h_pile',
  'weak_h_pile',
  'embedded_pole',
]);
