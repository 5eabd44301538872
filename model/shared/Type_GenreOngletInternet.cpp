#include "model/shared/Type_GenreOngletInternet.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/DescriptionTypesMacros.h"

namespace model::shared {

namespace {

using O = TypeGenreOngletInternet;

// One bit per tab; a value above 63 has no bit.
constexpr uint64_t Masque(std::initializer_list<O> AOnglets) {
  uint64_t m = 0;
  for (O o : AOnglets) m |= uint64_t{1} << static_cast<int>(o);
  return m;
}

constexpr uint64_t kGeneraux =
    Masque({O::Onglet_General_VieEtablissement, O::Onglet_General_Notes, O::Onglet_General_Bulletins,
            O::Onglet_General_VieScolaire, O::Onglet_General_MesDonnees, O::Onglet_General_Options_Generales,
            O::Onglet_General_Resultats, O::Onglet_General_Orientations, O::Onglet_General_DansLaClasse,
            O::Onglet_General_Stage, O::Onglet_General_Competences, O::Onglet_General_Brevet,
            O::Onglet_General_EquipePedagogique, O::Onglet_General_EmploiDuTemps, O::Onglet_General_CahierDeTextes});
constexpr uint64_t kVieScolaire =
    Masque({O::Onglet_General_VieScolaire, O::Onglet_EmploiDuTemps, O::Onglet_CahierDeTexte, O::Onglet_Remplacements,
            O::Onglet_Absences, O::Onglet_Dossier, O::Onglet_Saisie_CahierDeTextes, O::Onglet_Saisie_Absences,
            O::Onglet_CompteGadget, O::Onglet_InfoMedicale, O::Onglet_General_DansLaClasse,
            O::Onglet_General_EmploiDuTemps, O::Onglet_EmploiDuTempsClasse, O::Onglet_General_CahierDeTextes,
            O::Onglet_CahierDeTextesClasse});
constexpr uint64_t kParametrage =
    Masque({O::Onglet_General_Options_Generales, O::Onglet_Telecharger_Velmare_Client,
            O::Onglet_Envoi_Email_Etablissement});

bool Contient(uint64_t AMasque, O AOnglet) {
  const int v = static_cast<int>(AOnglet);
  return v < kNombreGenresOngletInternet && (AMasque >> v & 1) != 0;
}

constexpr const char* kNoms[kNombreGenresOngletInternet] = {
    "Onglet_General_Racine",
    "_Onglet_General_Accueil",
    "Onglet_General_VieEtablissement",
    "Onglet_General_Notes",
    "Onglet_General_Bulletins",
    "Onglet_General_VieScolaire",
    "Onglet_General_MesDonnees",
    "_Onglet_Accueil",
    "Onglet_Actualites",
    "Onglet_Agenda",
    "Onglet_Menus",
    "Onglet_Vacances",
    "Onglet_Releve",
    "Onglet_Bulletin",
    "Onglet_Orientation",
    "Onglet_Saisie_Orientation",
    "Onglet_EmploiDuTemps",
    "Onglet_CahierDeTexte",
    "Onglet_Remplacements",
    "Onglet_Absences",
    "Onglet_Dossier",
    "Onglet_Compte",
    "Onglet_CompteEleve",
    "Onglet_Saisie_Notes",
    "_Onglet_Saisie_Notes_Groupe",
    "Onglet_Saisie_AppreciationsBulletin",
    "_Onglet_Saisie_AppreciationsBulletin_Groupe",
    "Onglet_Saisie_AppreciationsGenerales",
    "Onglet_Saisie_CahierDeTextes",
    "Onglet_Saisie_Absences",
    "Onglet_Saisie_AppreciationsReleve",
    "_Onglet_Saisie_AppreciationsReleve_Groupe",
    "Onglet_General_Options_Generales",
    "Onglet_Telecharger_Velmare_Client",
    "Onglet_FicheBrevet",
    "Onglet_CompteGadget",
    "Onglet_InfoMedicale",
    "Onglet_EquipePedagogique",
    "Onglet_GraphiqueResultat",
    "Onglet_General_Resultats",
    "Onglet_General_Orientations",
    "Onglet_ConseilDeClasse",
    "Onglet_Saisie_AppreciationDeFinDeStage",
    "Onglet_General_DansLaClasse",
    "Onglet_SuiviPluriannuel",
    "Onglet_Competences",
    "Onglet_InfoScolarite",
    "Onglet_CahierDeTextes_Contenu",
    "Onglet_CahierDeTextes_TravailAFaire",
    "Onglet_InfosPerso",
    "Onglet_B2I_ParEleve",
    "Onglet_B2I_ParPilier",
    "Onglet_General_Stage",
    "Onglet_Saisie_AppreciationsBrevet_ParDiscipline",
    "Onglet_Envoi_Email_Etablissement",
    "Onglet_General_Competences",
    "Onglet_Evaluation",
    "Onglet_General_Brevet",
    "Onglet_General_EquipePedagogique",
    "Onglet_General_EmploiDuTemps",
    "Onglet_EmploiDuTempsClasse",
    "Onglet_General_CahierDeTextes",
    "Onglet_CahierDeTextesClasse",
    "Onglet_FicheScolaire",
};

}  // namespace

bool TTypeGenresOngletInternet::EstUnOngletGeneral(TypeGenreOngletInternet AGenreOnglet) {
  return Contient(kGeneraux, AGenreOnglet);
}
bool TTypeGenresOngletInternet::EstUnOngletVS(TypeGenreOngletInternet AGenreOnglet) {
  return Contient(kVieScolaire, AGenreOnglet);
}
bool TTypeGenresOngletInternet::EstUnOngletDeParametrage(TypeGenreOngletInternet AGenreOnglet) {
  return Contient(kParametrage, AGenreOnglet);
}

const core::TDescriptionType& QuorvelDescriptionDe(TypeGenreOngletInternet*) {
  static const core::TDescriptionType d = [] {
    std::vector<std::pair<core::Int64, const char*>> valeurs;
    for (int i = 0; i < kNombreGenresOngletInternet; ++i) valeurs.emplace_back(i, kNoms[i]);
    return core::detail::Enumeration("TypeGenreOngletInternet", sizeof(TypeGenreOngletInternet), valeurs);
  }();
  return d;
}

}  // namespace model::shared
