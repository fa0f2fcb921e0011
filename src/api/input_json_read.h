// The readers of the JSON form's parts into the input model, shared by the files of the reader.
#pragma once

#include "api/json_path_reader.h"
#include "input/problem_data.h"

namespace kavro::input_json {

// "sections": the stack of pile sections (values of SI files scaled as the reader stores them).
bool Read_Sections_Json(ObjectReader& doc, std::int32_t units, SectionInput& sections);

// "soil_layers": the layers and their property records.
bool Read_Soil_Layers_Json(ObjectReader& doc, SoilInput& soil);

} // namespace kavro::input_json
