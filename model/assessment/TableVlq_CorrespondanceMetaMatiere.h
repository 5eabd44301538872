#pragma once
// The correspondence of a subject label, in normalised form, to the short
// and long labels of the meta-subject such a subject belongs to. A subject
// made without a meta-subject finds its meta-subject's label here.
#include "model/shared/RechercheNoms.h"
#include "model/shared/TableQdr_Commun.h"

namespace model::assessment {

using model::shared::TypeChaineCourte30;

struct TypeCorrespondanceMetaMatiere {
  core::Cardinal Ident = 0;
  TypeChaineCourte30 LibelleMatiere;
  TypeChaineCourte30 LibelleCourtMeta;
  core::TypeChaineCourte50 LibelleLongMeta;
};
QUORVEL_DECRIRE_RECORD(TypeCorrespondanceMetaMatiere, Ident, LibelleMatiere, LibelleCourtMeta, LibelleLongMeta)

class TXiCorrespondanceMetaMatiere_Base : public objectdb::TXiConvention<TypeCorrespondanceMetaMatiere> {
 public:
  // The label as given, not normalised (index 2).
  core::Cardinal NumeroArticleDeLibelleMatiere(const TypeChaineCourte30& ALibelleMatiere) {
    return NumeroArticleDe(FIndexParLibelleMatiere, &TypeCorrespondanceMetaMatiere::LibelleMatiere, ALibelleMatiere);
  }
  TIndex IndexParLibelleMatiere() const { return FIndexParLibelleMatiere; }

 protected:
  TIndex FIndexParLibelleMatiere = CreerIndexSuivant(Unique, {u"LibelleMatiere"});  // 2
};

class TXiCorrespondanceMetaMatiere : public TXiCorrespondanceMetaMatiere_Base {
 public:
  // The label trimmed, then brought to the form the rows store by eight
  // rules run in order, a later match replacing an earlier one. The rules
  // test the label as given, before trimming, and their substrings are
  // case-sensitive: each word is listed in the written forms it takes.
  static core::String NormaliserLibelleMatiere(core::StringView ALibelleMatiere);

  // The row of the normalised label (cut to 30 units), copied into
  // ACorrespondanceMetaMatiere; 0 when none, ACorrespondanceMetaMatiere
  // then holding the normalised label and the caller's other fields.
  core::Cardinal RechercheCorrespondanceDuLibelleMatiere(const core::String& ALibelleMatiere,
                                                         TypeCorrespondanceMetaMatiere& ACorrespondanceMetaMatiere);

  // The business objects' lookup of a label as typed, without the
  // normalisation: the first row at or after the label in the label index
  // when its label equals the one asked; else 0.
  core::Cardinal RechercheCorrespondanceDuLibelleMatiere(const core::String& ALibelleMatiere) {
    return model::shared::NumeroArticleDeNoms(
        *FIndexParLibelleMatiere, TypeCorrespondanceMetaMatiere{}, 1, false,
        {model::shared::NomCherche(&TypeCorrespondanceMetaMatiere::LibelleMatiere, ALibelleMatiere)});
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeCorrespondanceMetaMatiere);
