#pragma once
// Who made a medical information item: a user (0), or the base for one of
// the 23 built-in vaccines, allergens and diets that every base holds. The
// ordinals are stored.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"
#include "model/shared/Type_GenreInfoMedicale.h"

namespace model::shared {

enum class TypeOrigineCreationInfoMedicale : core::Byte {
  OCIFM_Utilisateur,
  OCIFM_Pre_Vaccin_Tetanos,
  OCIFM_Pre_Vaccin_BCG,
  OCIFM_Pre_Vaccin_HepatiteB,
  OCIFM_Pre_Vaccin_ROR,
  OCIFM_Pre_Vaccin_DTPolio,
  OCIFM_Pre_Allergene_Arachide,
  OCIFM_Pre_Allergene_Oeuf,
  OCIFM_Pre_Allergene_Lait,
  OCIFM_Pre_Allergene_Soja,
  OCIFM_Pre_Allergene_Poisson,
  OCIFM_Pre_Allergene_Gluten,
  OCIFM_Pre_Allergene_FruitsCoques,
  OCIFM_Pre_Allergene_Crustaces,
  OCIFM_Pre_Allergene_Acariens,
  OCIFM_Pre_Allergene_Graminees,
  OCIFM_Pre_Allergene_Pollens,
  OCIFM_Pre_Allergene_Aspirine,
  OCIFM_Pre_Allergene_Chlore,
  OCIFM_Pre_Allergene_Peniciline,
  OCIFM_Pre_Allergene_Cortisone,
  OCIFM_Pre_Restriction_Casher,
  OCIFM_Pre_Restriction_Halal,
  OCIFM_Pre_Restriction_Vegetarien
};
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationInfoMedicale, OCIFM_Utilisateur, OCIFM_Pre_Vaccin_Tetanos,
                     OCIFM_Pre_Vaccin_BCG, OCIFM_Pre_Vaccin_HepatiteB, OCIFM_Pre_Vaccin_ROR, OCIFM_Pre_Vaccin_DTPolio,
                     OCIFM_Pre_Allergene_Arachide, OCIFM_Pre_Allergene_Oeuf, OCIFM_Pre_Allergene_Lait,
                     OCIFM_Pre_Allergene_Soja, OCIFM_Pre_Allergene_Poisson, OCIFM_Pre_Allergene_Gluten,
                     OCIFM_Pre_Allergene_FruitsCoques, OCIFM_Pre_Allergene_Crustaces, OCIFM_Pre_Allergene_Acariens,
                     OCIFM_Pre_Allergene_Graminees, OCIFM_Pre_Allergene_Pollens, OCIFM_Pre_Allergene_Aspirine,
                     OCIFM_Pre_Allergene_Chlore, OCIFM_Pre_Allergene_Peniciline, OCIFM_Pre_Allergene_Cortisone,
                     OCIFM_Pre_Restriction_Casher, OCIFM_Pre_Restriction_Halal, OCIFM_Pre_Restriction_Vegetarien)

inline constexpr int kNombreInfosMedicalesPreExistantes = 23;

// The row the base gives a built-in item.
struct TypeInfoMedicalePreExistante {
  TypeGenreInfoMedicale TypeInfo = TypeGenreInfoMedicale::IFM_Vaccination;
  bool Alimentaire = false;
  core::String Libelle;  // translated ("Tétanos", "BCG", ...)
};
// The built-in item of an origin (1 to 23); an empty label for the user
// value and past the last.
TypeInfoMedicalePreExistante InfoMedicalePreExistante(TypeOrigineCreationInfoMedicale AOrigine);

}  // namespace model::shared
