#pragma once
// The school's own documents, which the news and agenda events point to: a
// web address or a stored file under a published name, unique case ignored.
// Their files lie directly in their sub-folder.
#include "model/shared/TableQdr_FichierExterne.h"
#include "model/shared/Type_NatureLienExterne.h"

namespace model::schoollife {

using core::Cardinal;
using core::String;
using model::shared::TypeLienExterne;
using objectdb::TCardinalDynArray;

struct TypeDocJointEtablissement {
  Cardinal Ident = 0;
  TypeLienExterne LienExterne;
};
QUORVEL_DECRIRE_RECORD(TypeDocJointEtablissement, Ident, LienExterne)

class TXiDocJointEtablissement_Base : public objectdb::TXiConvention<TypeDocJointEtablissement> {
 public:
  explicit TXiDocJointEtablissement_Base(model::shared::TXiFichierExterne* ATableFichierExterne)
      : FTableFichierExterne(ATableFichierExterne) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"LienExterne.NumeroFichierExterne", FTableFichierExterne, true);
  }

  // The document of that published name, case ignored; 0 when none.
  Cardinal NumeroArticleDeLibellePublie(const String& ALibellePublie) {
    TypeDocJointEtablissement cle{};
    cle.LienExterne.LibellePublie = ALibellePublie;
    return FIndexParLibellePublie->TrouverNumero(cle, 1);
  }
  // In article-number order.
  TCardinalDynArray NumerosArticlesDeFichierExterneNumero(Cardinal ANumero) {
    TCardinalDynArray r;
    for (const Cardinal n : *this)
      if (Lire(n)->LienExterne.NumeroFichierExterne == ANumero) r.push_back(n);
    return r;
  }

  TIndex IndexParLibellePublie() const { return FIndexParLibellePublie; }

 protected:
  model::shared::TXiFichierExterne* FTableFichierExterne;  // not owned

  TIndex FIndexParLibellePublie = CreerIndexSuivant(Unique, {u"LienExterne.LibellePublie"});  // 2
};

class TXiDocJointEtablissement : public TXiDocJointEtablissement_Base {
 public:
  using TXiDocJointEtablissement_Base::TXiDocJointEtablissement_Base;

  // The folder of the school's files inside their sub-folder: none.
  static String GetRepertoire() { return {}; }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeDocJointEtablissement);
