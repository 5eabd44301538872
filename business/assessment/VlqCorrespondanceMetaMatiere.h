#pragma once
// The correspondence of a subject label to its meta-subject, over the
// current base (or the base of a rank): the row found first at or after the
// label, kept when its label equals the one asked, trimmed, ignoring case
// and accents; 0 otherwise.
#include "core/Types.h"

namespace business::assessment {

class TCorrespondanceMetaMatiere {
 public:
  TCorrespondanceMetaMatiere() = delete;
  static bool Existe(const core::String& ALibelleMatiere) { return GetArticleNumero(ALibelleMatiere) != 0; }
  static core::Cardinal GetArticleNumero(const core::String& ALibelleMatiere);
  static core::Cardinal GetArticleNumero(core::Cardinal A_IBase, const core::String& ALibelleMatiere);
};

}  // namespace business::assessment
