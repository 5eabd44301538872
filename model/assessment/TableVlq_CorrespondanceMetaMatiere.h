#pragma once
// The correspondence of a subject label to the meta-subject it belongs to
// (its short and long labels). Declared ahead of its own work with the
// fields and the lookup the subjects' meta-subject completion reads; its
// references and the rest of its lookups come with that work.
#include "model/shared/RechercheNoms.h"
#include "model/shared/TableQdr_Commun.h"

namespace model::assessment {

using model::shared::TypeChaineCourte30;

struct TypeCorrespondanceMetaMatiere {
  core::Cardinal Ident = 0;
  TypeChaineCourte30 LibelleMatiere;
  TypeChaineCourte30 LibelleCourtMeta;
  TypeChaineCourte30 LibelleLongMeta;
};
QUORVEL_DECRIRE_RECORD(TypeCorrespondanceMetaMatiere, Ident, LibelleMatiere, LibelleCourtMeta, LibelleLongMeta)

class TXiCorrespondanceMetaMatiere : public objectdb::TXiProvisoire<TypeCorrespondanceMetaMatiere> {
 public:
  // The first row at or after the label in the label index, when its label
  // equals the one asked, trimmed, ignoring case and accents; else 0.
  core::Cardinal RechercheCorrespondanceDuLibelleMatiere(const core::String& ALibelleMatiere) {
    return model::shared::NumeroArticleDeNoms(
        *FIndexParLibelleMatiere, TypeCorrespondanceMetaMatiere{}, 1, false,
        {model::shared::NomCherche(&TypeCorrespondanceMetaMatiere::LibelleMatiere, ALibelleMatiere)});
  }
  TIndex IndexParLibelleMatiere() const { return FIndexParLibelleMatiere; }

 protected:
  TIndex FIndexParLibelleMatiere = CreerIndexSuivant(NonUnique, {u"LibelleMatiere"});  // 2
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeCorrespondanceMetaMatiere);
