#pragma once
// The timetabling product's names of subjects, teachers, classes and groups:
// a row maps two labels, for one kind of resource, to the Ident of the row
// that stands for it in the table of that kind (the base's genre map).
#include "core/ChaineCourte.h"
#include "model/assessment/Type_CorrespondanceRessourceZkT.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
class TXiGroupe;
}  // namespace model::assessment
namespace model::shared {
class TXiMatiere;
class TXiProfesseur;
}  // namespace model::shared

namespace model::assessment {

using core::Cardinal;

struct TypeCorrespondance {
  Cardinal Ident = 0;
  Cardinal IdentVLQ = 0;  // an Ident, not an article number; required
  core::TypeChaineCourte25 Libelle1ZkT;
  core::TypeChaineCourte25 Libelle2ZkT;
  TypeCorrespondanceRessourceZkT Genre{};
};
QUORVEL_DECRIRE_RECORD(TypeCorrespondance, Ident, IdentVLQ, Libelle1ZkT, Libelle2ZkT, Genre)

class TXiCorrespondance_Base : public objectdb::TXiConvention<TypeCorrespondance> {
  using R = TypeCorrespondance;

 public:
  // The four tables of the kinds, borrowed: the reference finds them
  // through the base's genre map.
  TXiCorrespondance_Base(TXiClasse* ATableClasse, TXiGroupe* ATableGroupe, model::shared::TXiMatiere* ATableMatiere,
                         model::shared::TXiProfesseur* ATableProfesseur)
      : FTableClasse(ATableClasse),
        FTableGroupe(ATableGroupe),
        FTableMatiere(ATableMatiere),
        FTableProfesseur(ATableProfesseur) {}
  void InitialiserReferencement() override;

  Cardinal NumeroArticleDeLibelle1Libelle2EtGenre(const core::TypeChaineCourte25& ALibelle1ZkT,
                                                  const core::TypeChaineCourte25& ALibelle2ZkT,
                                                  TypeCorrespondanceRessourceZkT AGenre) {
    return NumeroArticleDe(FIndexParLibelle1Libelle2EtGenre, &R::Libelle1ZkT, ALibelle1ZkT, &R::Libelle2ZkT,
                           ALibelle2ZkT, &R::Genre, AGenre);
  }

  TIndex IndexParLibelle1Libelle2EtGenre() const { return FIndexParLibelle1Libelle2EtGenre; }
  TIndex IndexParGenreEtIdentVLQ() const { return FIndexParGenreEtIdentVLQ; }

 protected:
  TXiClasse* FTableClasse;
  TXiGroupe* FTableGroupe;
  model::shared::TXiMatiere* FTableMatiere;
  model::shared::TXiProfesseur* FTableProfesseur;

  TIndex FIndexParLibelle1Libelle2EtGenre =
      CreerIndexSuivant(Unique, {u"Libelle1ZkT", u"Libelle2ZkT", u"Genre"});                   // 2
  TIndex FIndexParGenreEtIdentVLQ = CreerIndexSuivant(NonUnique, {u"Genre", u"IdentVLQ"});  // 3
};

class TXiCorrespondance : public TXiCorrespondance_Base {
 public:
  using TXiCorrespondance_Base::TXiCorrespondance_Base;

  // The rows of that kind naming that Ident, in index order (index 3, both fields).
  TCardinalDynArray NumerosArticlesDuGenreEtDIdentVLQ(TypeCorrespondanceRessourceZkT AGenre, Cardinal AIdent) {
    TypeCorrespondance cle{};
    cle.Genre = AGenre;
    cle.IdentVLQ = AIdent;
    return FIndexParGenreEtIdentVLQ->TrouverNumeros(cle, 2);
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeCorrespondance);
