#pragma once
// The families of ready-made appraisal texts: each serves one kind of
// appraisal and is common to the school (no teacher) or owned by a teacher.
#include "model/shared/TableQdr_Professeur.h"
#include "model/assessment/TableVlq_Commun.h"

namespace model::assessment {

enum class TypeGenreFamilleGenerique : Byte {
  Comportement,
  Progression,
  Conseil,
  Assiduite,
  Autonomie,
  Globale,
  Demande,
  Avis,
  Decision,
  CPE,
  FG_Annuelle,
};
QUORVEL_DECRIRE_ENUM(TypeGenreFamilleGenerique, Comportement, Progression, Conseil, Assiduite, Autonomie, Globale,
                     Demande, Avis, Decision, CPE, FG_Annuelle)

struct TypeFamilleGenerique {
  Cardinal Ident = 0;
  TypeGenreFamilleGenerique Genre = TypeGenreFamilleGenerique::Comportement;
  Cardinal NumeroProfesseur = 0;  // TXiProfesseur, 0: common to the school
  TypeChaineCourte50 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeFamilleGenerique, Ident, Genre, NumeroProfesseur, Libelle)

class TXiFamilleGenerique_Base : public TXiConvention<TypeFamilleGenerique> {
 public:
  explicit TXiFamilleGenerique_Base(model::shared::TXiProfesseur* ATableProfesseur)
      : FTableProfesseur(ATableProfesseur) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroProfesseur", FTableProfesseur, true);
  }
  Cardinal NumeroArticleDeGenreLibelleEtProfesseur(TypeGenreFamilleGenerique AGenre,
                                                   const TypeChaineCourte50& ALibelle, Cardinal ANumeroProfesseur) {
    return NumeroArticleDe(FIndexParGenreLibelleEtProfesseur, &TypeFamilleGenerique::Genre, AGenre,
                           &TypeFamilleGenerique::Libelle, ALibelle, &TypeFamilleGenerique::NumeroProfesseur,
                           ANumeroProfesseur);
  }
  // In article-number order (no index leads with the teacher); 0 gives the
  // families common to the school.
  TCardinalDynArray NumerosArticlesDeProfesseurNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeFamilleGenerique::NumeroProfesseur, ANumero);
  }
  TIndex IndexParGenreLibelleEtProfesseur() const { return FIndexParGenreLibelleEtProfesseur; }

 protected:
  model::shared::TXiProfesseur* FTableProfesseur;  // not owned
  TIndex FIndexParGenreLibelleEtProfesseur =
      CreerIndexSuivant(Unique, {u"Genre", u"Libelle", u"NumeroProfesseur"});  // 2
};

class TXiFamilleGenerique : public TXiFamilleGenerique_Base {
 public:
  using TXiFamilleGenerique_Base::TXiFamilleGenerique_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeFamilleGenerique);
