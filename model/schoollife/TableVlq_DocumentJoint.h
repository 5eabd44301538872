#pragma once
// The documents teachers attach to their homework diary: a web address or a
// stored file (a row of the external files) under a published name, each
// owned by one teacher. A teacher cannot own two documents of one published
// name, case ignored; two teachers may.
#include "model/shared/TableQdr_FichierExterne.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/Type_NatureLienExterne.h"

namespace model::schoollife {

using core::Cardinal;
using core::String;
using model::shared::TypeLienExterne;
using objectdb::TCardinalDynArray;

struct TypeDocumentJoint {
  Cardinal Ident = 0;
  TypeLienExterne LienExterne;
  Cardinal NumeroProfesseur = 0;  // the owner, never 0
};
QUORVEL_DECRIRE_RECORD(TypeDocumentJoint, Ident, LienExterne, NumeroProfesseur)

class TXiDocumentJoint_Base : public objectdb::TXiConvention<TypeDocumentJoint> {
 public:
  TXiDocumentJoint_Base(model::shared::TXiFichierExterne* ATableFichierExterne,
                        model::shared::TXiProfesseur* ATableProfesseur)
      : FTableFichierExterne(ATableFichierExterne), FTableProfesseur(ATableProfesseur) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"LienExterne.NumeroFichierExterne", FTableFichierExterne, true},
                        {u"NumeroProfesseur", FTableProfesseur, false}});
  }

  // The teacher's document of that published name, case ignored; 0 when none.
  Cardinal NumeroArticleDeProfesseurEtLibellePublie(Cardinal ANumeroProfesseur, const String& ALibellePublie) {
    TypeDocumentJoint cle{};
    cle.NumeroProfesseur = ANumeroProfesseur;
    cle.LienExterne.LibellePublie = ALibellePublie;
    return FIndexParProfesseurEtLibellePublie->TrouverNumero(cle, 2);
  }
  // The teacher's documents by published name, case ignored.
  TCardinalDynArray NumerosArticlesDeProfesseurNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParProfesseurEtLibellePublie, &TypeDocumentJoint::NumeroProfesseur, ANumero);
  }
  // In article-number order.
  TCardinalDynArray NumerosArticlesDeFichierExterneNumero(Cardinal ANumero) {
    TCardinalDynArray r;
    for (const Cardinal n : *this)
      if (Lire(n)->LienExterne.NumeroFichierExterne == ANumero) r.push_back(n);
    return r;
  }

  TIndex IndexParProfesseurEtLibellePublie() const { return FIndexParProfesseurEtLibellePublie; }

 protected:
  model::shared::TXiFichierExterne* FTableFichierExterne;  // not owned
  model::shared::TXiProfesseur* FTableProfesseur;          // not owned

  TIndex FIndexParProfesseurEtLibellePublie =
      CreerIndexSuivant(Unique, {u"NumeroProfesseur", u"LienExterne.LibellePublie"});  // 2
};

class TXiDocumentJoint : public TXiDocumentJoint_Base {
 public:
  using TXiDocumentJoint_Base::TXiDocumentJoint_Base;

  // The folder of the teacher's files inside the documents' sub-folder, in
  // the stored Windows form: his Ident in decimal digits and "\" ("57\").
  // Raises EExceptionArticleInexistant for a number holding no teacher. A
  // file path is made from it only through the external files' path helper.
  String GetRepertoireDocumentJointDuProfNumero(Cardinal ANumeroProfesseur);

  static bool LArticleEstUnFichier(const TypeDocumentJoint& AArticle) { return AArticle.LienExterne.EstUnFichier(); }
  static bool LArticleEstUneURL(const TypeDocumentJoint& AArticle) { return AArticle.LienExterne.EstUneURL(); }
  // By the nature alone (a file kind without a stored file is a file); false for a free number.
  bool EstUnFichier(Cardinal ANumero) const {
    const TypeDocumentJoint* r = Lire(ANumero);
    return r && LArticleEstUnFichier(*r);
  }
  bool EstUneURL(Cardinal ANumero) const {
    const TypeDocumentJoint* r = Lire(ANumero);
    return r && LArticleEstUneURL(*r);
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeDocumentJoint);
