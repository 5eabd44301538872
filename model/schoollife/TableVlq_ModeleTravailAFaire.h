#pragma once
// Work models: ready-made homework texts a teacher picks from. Five built-in
// models are common to every teacher (teacher 0), registered after each load
// by the stored table's manager from the translation keys below; each
// teacher keeps his own besides. A teacher (or the common set) has one model
// of a text at most, case ignored.
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "model/shared/TableQdr_Professeur.h"

namespace model::schoollife {

using model::shared::TypeChaineCourte200;

struct TypeModeleTravailAFaire {
  Cardinal Ident = 0;
  Cardinal NumeroProfesseur = 0;  // the owner; 0 for a model common to all teachers
  TypeChaineCourte200 Libelle;
  TypeGenreTravailAFaire GenreTAF = TypeGenreTravailAFaire::G0_Tous;
};
QUORVEL_DECRIRE_RECORD(TypeModeleTravailAFaire, Ident, NumeroProfesseur, Libelle, GenreTAF)

class TXiModeleTravailAFaire_Base : public objectdb::TXiConvention<TypeModeleTravailAFaire> {
 public:
  explicit TXiModeleTravailAFaire_Base(model::shared::TXiProfesseur* ATableProfesseur)
      : FTableProfesseur(ATableProfesseur) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroProfesseur", FTableProfesseur, true);
  }

  // The model of that teacher (0: the common ones) with that text, case ignored; 0 when none.
  Cardinal NumeroArticleDeProfesseurEtLibelle(Cardinal ANumeroProfesseur, const TypeChaineCourte200& ALibelle) {
    return NumeroArticleDe(FIndexParProfesseurEtLibelle, &TypeModeleTravailAFaire::NumeroProfesseur,
                           ANumeroProfesseur, &TypeModeleTravailAFaire::Libelle, ALibelle);
  }
  // The teacher's models (0: the common ones) by text, case ignored.
  TCardinalDynArray NumerosArticlesDeProfesseurNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParProfesseurEtLibelle, &TypeModeleTravailAFaire::NumeroProfesseur, ANumero);
  }

  TIndex IndexParProfesseurEtLibelle() const { return FIndexParProfesseurEtLibelle; }

 protected:
  model::shared::TXiProfesseur* FTableProfesseur;  // not owned

  TIndex FIndexParProfesseurEtLibelle = CreerIndexSuivant(Unique, {u"NumeroProfesseur", u"Libelle"});  // 2
};

// Built-in models are neither modifiable nor deletable; Vider forgets them.
class TXiModeleTravailAFaire : public objectdb::TAvecArticlesPreExistants<TXiModeleTravailAFaire_Base> {
 public:
  using TAvecArticlesPreExistants::TAvecArticlesPreExistants;
};

// The translation keys of the built-in models with their kinds, in the manager's order.
struct TModeleTravailAFaireIntegre {
  const char16_t* Cle;
  TypeGenreTravailAFaire Genre;
};
inline constexpr TModeleTravailAFaireIntegre kModelesTravailAFaireIntegres[] = {
    {u"VlqModeleTravailAFaireLeconDuJour", TypeGenreTravailAFaire::G1_AApprendre},
    {u"VlqModeleTravailAFaireRevisionGeneralePourControle", TypeGenreTravailAFaire::G1_AApprendre},
    {u"VlqModeleTravailAFaireChapitre", TypeGenreTravailAFaire::G1_AApprendre},
    {u"VlqModeleTravailAFaireExercices", TypeGenreTravailAFaire::G2_AFaire},
    {u"VlqModeleTravailAFaireRedaction", TypeGenreTravailAFaire::G2_AFaire}};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeModeleTravailAFaire);
