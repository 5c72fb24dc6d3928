#pragma once

// What a template is filled for; a few sheets of the through-2010 templates differ between the two.
enum class FillUse { Print, Export };
