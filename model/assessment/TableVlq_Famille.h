#pragma once
// Named families of one genre, under which the product files its teachers,
// classes, students, subjects and groups (their content is held elsewhere).
#include "model/assessment/TableVlq_Commun.h"

namespace model::assessment {

enum class TypeGenreFamille : Byte { FAM_Aucun, FAM_Professeur, FAM_Classe, FAM_Eleve, FAM_Matiere, FAM_Groupe };
QUORVEL_DECRIRE_ENUM(TypeGenreFamille, FAM_Aucun, FAM_Professeur, FAM_Classe, FAM_Eleve, FAM_Matiere, FAM_Groupe)

struct TypeFamille {
  Cardinal Ident = 0;
  TypeChaineCourte16 Nom;
  TypeGenreFamille GenreFamille = TypeGenreFamille::FAM_Aucun;
};
QUORVEL_DECRIRE_RECORD(TypeFamille, Ident, Nom, GenreFamille)

class TXiFamille_Base : public TXiConvention<TypeFamille> {
 public:
  Cardinal NumeroArticleDeGenreFamilleEtNom(TypeGenreFamille AGenreFamille, const TypeChaineCourte16& ANom) {
    return NumeroArticleDe(FIndexParGenreFamilleEtNom, &TypeFamille::GenreFamille, AGenreFamille, &TypeFamille::Nom,
                           ANom);
  }
  TIndex IndexParGenreFamilleEtNom() const { return FIndexParGenreFamilleEtNom; }

 protected:
  TIndex FIndexParGenreFamilleEtNom = CreerIndexSuivant(Unique, {u"GenreFamille", u"Nom"});  // 2
};

class TXiFamille : public TXiFamille_Base {
 public:
  // False for a number naming no row, whatever the genre asked.
  bool LaFamilleEstDeGenre(Cardinal ANumeroFamille, TypeGenreFamille AGenreFamille) const {
    const TypeFamille* f = Lire(ANumeroFamille);
    return f && f->GenreFamille == AGenreFamille;
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeFamille);
