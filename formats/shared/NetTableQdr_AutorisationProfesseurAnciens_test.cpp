// The older layouts of the teachers' rights profiles read from byte-exact
// fixtures, their selection, and the old rights records read alone.
//
// Each layout is read twice: once with every field of the layout table
// written as 1 (numbers as distinct values), once with every field 0. The
// bytes no field covers keep the fixture's filler (0xA5): a filler read as
// a flag shows in the second read, a field read from a filler in the first.
#include <gtest/gtest.h>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_AutorisationProfesseur.h"
#include "platform/Texte.h"

namespace formats::shared::autorisation_professeur_anciens_test {
namespace {

using core::TypeVersion;
using essai::TEnregistrementAncien;
namespace ms = model::shared;
using P = TypeProduitQuorvel;
using O = ms::TypeOrigineCreationAutorisationProfesseur;
using TProfils = essai::TAvecSections<essai::TPersonnesEssai>;
using TMode = ms::TypeAutorisationModeEnseignant;

// Every Boolean of a described record, nested ones included, set to AValeur.
template <class T>
void TousLesDrapeaux(T& ARecord, bool AValeur) {
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto D) {
    auto& m = ARecord.*D.pointer;
    using M = std::remove_reference_t<decltype(m)>;
    if constexpr (std::is_same_v<M, bool>)
      m = AValeur;
    else if constexpr (std::is_class_v<M>)
      TousLesDrapeaux(m, AValeur);
  });
}
TMode ModeTout(bool AValeur) {
  TMode m;
  TousLesDrapeaux(m, AValeur);
  return m;
}


// A layout's fields as "offset name" in their stored order, separated by
// ';': offsets are the widths of the fields before (a packed record's, or
// the declared widths of a record travelling field by field), a nested
// record's fields named through it, the fillers (Bourrage) counted but not
// listed.
template <class T>
void Disposer(const std::string& APrefixe, size_t& AOffset, std::string& AChamps) {
  const auto champ = [&]<class M>(const std::string& ANom, M*) {
    if constexpr (boost::describe::has_describe_members<M>::value || CDispositionNet<M>) {
      Disposer<M>(APrefixe + ANom + ".", AOffset, AChamps);
    } else {
      if (ANom.rfind("Bourrage", 0) != 0)
        AChamps += (AChamps.empty() ? "" : ";") + std::to_string(AOffset) + " " + APrefixe + ANom;
      AOffset += static_cast<size_t>(LargeurDeclaree<M>());
    }
  };
  if constexpr (CDispositionNet<T>) {
    boost::mp11::mp_for_each<typename T::TChampsNet>(
        [&](auto C) { champ(decltype(C)::kNom, static_cast<typename decltype(C)::TType*>(nullptr)); });
  } else {
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto D) {
      champ(D.name, static_cast<std::remove_cvref_t<decltype(std::declval<T&>().*D.pointer)>*>(nullptr));
    });
  }
}
template <class T>
std::string Disposition() {
  size_t offset = 0;
  std::string champs;
  Disposer<T>("", offset, champs);
  return champs;
}

// Each older layout as its table lists it: the offset and the name of every
// field (a nested record's fields named through it), fillers left out.
struct TTableDisposition {
  const char* Nom;
  std::string (*Disposition)();
  const char* Champs;
};
const TTableDisposition kTablesDispositions[] = {
    {"TypeNetAutorisationProfesseurZKTAvant17_0_0", &Disposition<TypeNetAutorisationProfesseurZKTAvant17_0_0>,
     "0 Ident;4 OrigineCreation;8 Libelle;12 AutBrisquet.SaisieNotes;13 AutBrisquet.CreationSousService;"
     "14 AutBrisquet.AccesOrientation;15 AutBrisquet.AccesHistorique;16 AutBrisquet.AccesAssistantSaisie;"
     "17 AutBrisquet.AccesCorrecteurOrthographique;18 AutBrisquet.SaisirNiveauA2;19 AutBrisquet.SaisirB2i;"
     "20 AutBrisquet.AutProfPrincipal.SaisieAppGenerale;"
     "21 AutBrisquet.AutProfPrincipal.ModifAppAutresProfs;22 AutBrisquet.AutProfPrincipal.ModifPhotoEleve;"
     "23 AutBrisquet.AutProfPrincipal.ImpressionBulletin;"
     "24 AutBrisquet.AutProfPrincipal.SaisieOrientation;"
     "25 AutBrisquet.AutProfPrincipal.ModifierMaquetteReleve;"
     "26 AutBrisquet.AutProfPrincipal.AccesModeConseilDeClasse;27 AutModeEnseignant.SaisieNotes;"
     "28 AutModeEnseignant.CreationSousService;29 AutModeEnseignant.AccesServiceAutreProfs;"
     "30 AutModeEnseignant.MasquerAppreciation;31 AutModeEnseignant.AccesOrientation;"
     "32 AutModeEnseignant.AccesDossierEleve;33 AutModeEnseignant.AccesStage;"
     "34 AutModeEnseignant.AccesFicheInfirmerie;35 AutModeEnseignant.AccesDossierVieScolaire;"
     "36 AutModeEnseignant.AccesPhotoEleve;37 AutModeEnseignant.AccesHistorique;"
     "38 AutModeEnseignant.AccesToutBulletin;39 AutModeEnseignant.AccesAgenda;"
     "40 AutModeEnseignant.AccesMenu;41 AutModeEnseignant.AccesAssistantSaisie;"
     "42 AutModeEnseignant.AccesCorrecteurOrthographique;"
     "43 AutModeEnseignant.AutAbsence.AccederToutesAbsences;"
     "44 AutModeEnseignant.AutAbsence.AccederAbsencesSemaineEnCours;"
     "45 AutModeEnseignant.AutAbsence.NbSemainesAvant;49 AutModeEnseignant.AutAbsence.NbSemainesApres;"
     "53 AutModeEnseignant.AutAbsence.AutoriserSaisie;54 AutModeEnseignant.AutAbsence.SaisieNbJoursAvant;"
     "58 AutModeEnseignant.AutAbsence.AccederStatistiqueParClasse;"
     "59 AutModeEnseignant.AutAbsence.SaisirAbsenceHorsDeSesCours;"
     "60 AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte;"
     "61 AutModeEnseignant.AutAbsence.SaisieSimplifiee;62 AutModeEnseignant.AutAbsence.SaisieExclusion;"
     "63 AutModeEnseignant.AutAbsence.SaisieAutrePunition;"
     "64 AutModeEnseignant.AutAbsence.SaisieAbsenceDemiPension;"
     "65 AutModeEnseignant.AutPunition.AccesPunitions;66 AutModeEnseignant.AutPunition.SaisiePunitions;"
     "67 AutModeEnseignant.AutPunition.CreerMotif;68 AutModeEnseignant.AutPunition.AccesStatsPunitions;"
     "69 AutModeEnseignant.AutSanction.AccesSanctions;70 AutModeEnseignant.AutSanction.SaisieSanctions;"
     "71 AutModeEnseignant.AutSanction.AccesStatsSanctions;"
     "72 AutModeEnseignant.AutCahierDeTexte.SaisieCahierDeTexte;"
     "73 AutModeEnseignant.AutCahierDeTexte.ToutConsulter;"
     "74 AutModeEnseignant.AutCahierDeTexte.JoindreDocument;"
     "75 AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint;"
     "79 AutModeEnseignant.AutProfPrincipal.SaisieAppGenerale;"
     "80 AutModeEnseignant.AutProfPrincipal.ModifAppAutresProfs;"
     "81 AutModeEnseignant.AutProfPrincipal.ModifPhotoEleve;"
     "82 AutModeEnseignant.AutProfPrincipal.ImpressionBulletin;"
     "83 AutModeEnseignant.AutProfPrincipal.SaisieOrientation;"
     "84 AutModeEnseignant.AutProfPrincipal.ModifierMaquetteReleve;"
     "85 AutModeEnseignant.AutProfPrincipal.AccesModeConseilDeClasse;86 AutModeEnseignant.ImportBrisquet;"
     "87 AutModeEnseignant.DeciderReceptionMailParents;88 AutModeEnseignant.AutNet.AccesLoginEleve;"
     "89 AutModeEnseignant.AutNet.AccesActualites;90 AutModeEnseignant.AutNet.SaisirActualites;"
     "91 AutModeEnseignant.AutNet.SaisirFournituresScolaires;92 AutModeEnseignant.AccesNotesEtDevoirs;"
     "93 AutModeEnseignant.ModifierFicheService;94 AutModeEnseignant.ModifCoefGeneral;"
     "95 AutModeEnseignant.AccesTrombinoProf;96 AutModeEnseignant.AccesEmploiDuTemps;"
     "97 AutModeEnseignant.AccesFicheResponsables;98 AutModeEnseignant.AutCompetence.SaisirCompetences;"
     "99 AutModeEnseignant.AutCompetence.SaisirPilier1;100 AutModeEnseignant.AutCompetence.SaisirNiveauA2;"
     "101 AutModeEnseignant.AutCompetence.SaisirPilier3;102 AutModeEnseignant.AutCompetence.SaisirPilier4;"
     "103 AutModeEnseignant.AutCompetence.SaisirPilier5;104 AutModeEnseignant.AutCompetence.SaisirPilier6;"
     "105 AutModeEnseignant.AutCompetence.SaisirPilier7;"
     "106 AutModeEnseignant.AutCompetence.SaisirPilierPerso;"
     "107 AutModeEnseignant.AutCompetence.SaisirGrille;"
     "108 AutModeEnseignant.AutCompetence.SaisirSousItems;109 AutModeEnseignant.AutStage.ConsulterStage;"
     "110 AutModeEnseignant.AutStage.SaisieStage;111 AutModeEnseignant.AutStage.AccesOffreDeStage;"
     "112 AutModeEnseignant.AutStage.SaisieOffreDeStage;113 AutModeEnseignant.AutStage.AccesSession;"
     "114 AutModeEnseignant.AutStage.SaisieSession;115 AutModeEnseignant.AutStage.AccesEntreprise;"
     "116 AutModeEnseignant.AutStage.SaisieEntreprise;117 AutModeEnseignant.AutStage.AccesMaitreDeStage;"
     "118 AutModeEnseignant.AutStage.SaisieMaitreDeStage;119 AutModeEnseignant.AutStage.SaisieSuivi;"
     "120 AutModeEnseignant.AutStage.PublipostageConvention;121 AutModeEnseignant.AccesExportICAL;"
     "122 AutModeEnseignant.ModifierFicheProf;123 AutInternet.SaisieNotes;"
     "124 AutInternet.CreationSousService;125 AutInternet.AccesServiceAutreProfs;"
     "126 AutInternet.MasquerAppreciation;127 AutInternet.AccesOrientation;"
     "128 AutInternet.AccesDossierEleve;129 AutInternet.AccesStage;130 AutInternet.AccesFicheInfirmerie;"
     "131 AutInternet.AccesDossierVieScolaire;132 AutInternet.AccesPhotoEleve;"
     "133 AutInternet.AccesHistorique;134 AutInternet.AccesToutBulletin;135 AutInternet.AccesAgenda;"
     "136 AutInternet.AccesMenu;137 AutInternet.AccesAssistantSaisie;"
     "138 AutInternet.AccesCorrecteurOrthographique;139 AutInternet.AutAbsence.AccederToutesAbsences;"
     "140 AutInternet.AutAbsence.AccederAbsencesSemaineEnCours;141 AutInternet.AutAbsence.NbSemainesAvant;"
     "145 AutInternet.AutAbsence.NbSemainesApres;149 AutInternet.AutAbsence.AutoriserSaisie;"
     "150 AutInternet.AutAbsence.SaisieNbJoursAvant;"
     "154 AutInternet.AutAbsence.AccederStatistiqueParClasse;"
     "155 AutInternet.AutAbsence.SaisirAbsenceHorsDeSesCours;"
     "156 AutInternet.AutAbsence.SaisieAbsenceOuverte;157 AutInternet.AutAbsence.SaisieSimplifiee;"
     "158 AutInternet.AutAbsence.SaisieExclusion;159 AutInternet.AutAbsence.SaisieAutrePunition;"
     "160 AutInternet.AutAbsence.SaisieAbsenceDemiPension;161 AutInternet.AutPunition.AccesPunitions;"
     "162 AutInternet.AutPunition.SaisiePunitions;163 AutInternet.AutPunition.CreerMotif;"
     "164 AutInternet.AutPunition.AccesStatsPunitions;165 AutInternet.AutSanction.AccesSanctions;"
     "166 AutInternet.AutSanction.SaisieSanctions;167 AutInternet.AutSanction.AccesStatsSanctions;"
     "168 AutInternet.AutCahierDeTexte.SaisieCahierDeTexte;169 AutInternet.AutCahierDeTexte.ToutConsulter;"
     "170 AutInternet.AutCahierDeTexte.JoindreDocument;171 AutInternet.AutCahierDeTexte.TailleMaxDocJoint;"
     "175 AutInternet.AutProfPrincipal.SaisieAppGenerale;"
     "176 AutInternet.AutProfPrincipal.ModifAppAutresProfs;"
     "177 AutInternet.AutProfPrincipal.ModifPhotoEleve;"
     "178 AutInternet.AutProfPrincipal.ImpressionBulletin;"
     "179 AutInternet.AutProfPrincipal.SaisieOrientation;"
     "180 AutInternet.AutProfPrincipal.ModifierMaquetteReleve;"
     "181 AutInternet.AutProfPrincipal.AccesModeConseilDeClasse;182 AutInternet.ImportBrisquet;"
     "183 AutInternet.DeciderReceptionMailParents;184 AutInternet.AutNet.AccesLoginEleve;"
     "185 AutInternet.AutNet.AccesActualites;186 AutInternet.AutNet.SaisirActualites;"
     "187 AutInternet.AutNet.SaisirFournituresScolaires;188 AutInternet.AccesNotesEtDevoirs;"
     "189 AutInternet.ModifierFicheService;190 AutInternet.ModifCoefGeneral;"
     "191 AutInternet.AccesTrombinoProf;192 AutInternet.AccesEmploiDuTemps;"
     "193 AutInternet.AccesFicheResponsables;194 AutInternet.AutCompetence.SaisirCompetences;"
     "195 AutInternet.AutCompetence.SaisirPilier1;196 AutInternet.AutCompetence.SaisirNiveauA2;"
     "197 AutInternet.AutCompetence.SaisirPilier3;198 AutInternet.AutCompetence.SaisirPilier4;"
     "199 AutInternet.AutCompetence.SaisirPilier5;200 AutInternet.AutCompetence.SaisirPilier6;"
     "201 AutInternet.AutCompetence.SaisirPilier7;202 AutInternet.AutCompetence.SaisirPilierPerso;"
     "203 AutInternet.AutCompetence.SaisirGrille;204 AutInternet.AutCompetence.SaisirSousItems;"
     "205 AutInternet.AutStage.ConsulterStage;206 AutInternet.AutStage.SaisieStage;"
     "207 AutInternet.AutStage.AccesOffreDeStage;208 AutInternet.AutStage.SaisieOffreDeStage;"
     "209 AutInternet.AutStage.AccesSession;210 AutInternet.AutStage.SaisieSession;"
     "211 AutInternet.AutStage.AccesEntreprise;212 AutInternet.AutStage.SaisieEntreprise;"
     "213 AutInternet.AutStage.AccesMaitreDeStage;214 AutInternet.AutStage.SaisieMaitreDeStage;"
     "215 AutInternet.AutStage.SaisieSuivi;216 AutInternet.AutStage.PublipostageConvention;"
     "217 AutInternet.AccesExportICAL;218 AutInternet.ModifierFicheProf;219 AutVad"},
    {"TypeNetAutorisationProfesseurVLQAvant12_0_0", &Disposition<TypeNetAutorisationProfesseurVLQAvant12_0_0>,
     "0 Ident;4 Libelle;66 AutBrisquet.SaisieNotes;67 AutBrisquet.CreationSousService;"
     "68 AutBrisquet.AccesOrientation;69 AutBrisquet.AccesHistorique;70 AutBrisquet.AccesAssistantSaisie;"
     "71 AutBrisquet.AccesCorrecteurOrthographique;72 AutBrisquet.SaisirNiveauA2;73 AutBrisquet.SaisirB2i;"
     "74 AutBrisquet.AutProfPrincipal.SaisieAppGenerale;"
     "75 AutBrisquet.AutProfPrincipal.ModifAppAutresProfs;76 AutBrisquet.AutProfPrincipal.ModifPhotoEleve;"
     "77 AutBrisquet.AutProfPrincipal.ImpressionBulletin;"
     "78 AutBrisquet.AutProfPrincipal.SaisieOrientation;"
     "79 AutBrisquet.AutProfPrincipal.ModifierMaquetteReleve;"
     "80 AutBrisquet.AutProfPrincipal.AccesModeConseilDeClasse;81 AutModeEnseignant.SaisieNotes;"
     "82 AutModeEnseignant.CreationSousService;83 AutModeEnseignant.AccesServiceAutreProfs;"
     "84 AutModeEnseignant.MasquerAppreciation;85 AutModeEnseignant.AccesOrientation;"
     "86 AutModeEnseignant.AccesDossierEleve;87 AutModeEnseignant.AccesStage;"
     "88 AutModeEnseignant.AccesFicheInfirmerie;89 AutModeEnseignant.AccesDossierVieScolaire;"
     "90 AutModeEnseignant.AccesPhotoEleve;91 AutModeEnseignant.AccesHistorique;"
     "92 AutModeEnseignant.AccesToutBulletin;93 AutModeEnseignant.AccesAgenda;"
     "94 AutModeEnseignant.AccesMenu;95 AutModeEnseignant.AccesAssistantSaisie;"
     "96 AutModeEnseignant.AccesCorrecteurOrthographique;"
     "97 AutModeEnseignant.AutAbsence.AccederToutesAbsences;"
     "98 AutModeEnseignant.AutAbsence.AccederAbsencesSemaineEnCours;"
     "99 AutModeEnseignant.AutAbsence.NbSemainesAvant;103 AutModeEnseignant.AutAbsence.NbSemainesApres;"
     "107 AutModeEnseignant.AutAbsence.AutoriserSaisie;"
     "108 AutModeEnseignant.AutAbsence.SaisieNbJoursAvant;"
     "112 AutModeEnseignant.AutAbsence.AccederStatistiqueParClasse;"
     "113 AutModeEnseignant.AutAbsence.SaisirAbsenceHorsDeSesCours;"
     "114 AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte;"
     "115 AutModeEnseignant.AutAbsence.SaisieSimplifiee;116 AutModeEnseignant.AutPunition.AccesPunitions;"
     "117 AutModeEnseignant.AutPunition.SaisiePunitions;118 AutModeEnseignant.AutPunition.CreerMotif;"
     "119 AutModeEnseignant.AutPunition.AccesStatsPunitions;"
     "120 AutModeEnseignant.AutSanction.AccesSanctions;121 AutModeEnseignant.AutSanction.SaisieSanctions;"
     "122 AutModeEnseignant.AutSanction.AccesStatsSanctions;"
     "123 AutModeEnseignant.AutCahierDeTexte.SaisieCahierDeTexte;"
     "124 AutModeEnseignant.AutCahierDeTexte.ToutConsulter;"
     "125 AutModeEnseignant.AutCahierDeTexte.JoindreDocument;"
     "126 AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint;"
     "130 AutModeEnseignant.AutProfPrincipal.SaisieAppGenerale;"
     "131 AutModeEnseignant.AutProfPrincipal.ModifAppAutresProfs;"
     "132 AutModeEnseignant.AutProfPrincipal.ModifPhotoEleve;"
     "133 AutModeEnseignant.AutProfPrincipal.ImpressionBulletin;"
     "134 AutModeEnseignant.AutProfPrincipal.SaisieOrientation;"
     "135 AutModeEnseignant.AutProfPrincipal.ModifierMaquetteReleve;"
     "136 AutModeEnseignant.AutProfPrincipal.AccesModeConseilDeClasse;"
     "137 AutModeEnseignant.ImportBrisquet;138 AutModeEnseignant.DeciderReceptionMailParents;"
     "139 AutModeEnseignant.AutNet.AccesLoginEleve;140 AutModeEnseignant.AutNet.AccesActualites;"
     "141 AutModeEnseignant.AutNet.SaisirActualites;"
     "142 AutModeEnseignant.AutNet.SaisirFournituresScolaires;143 AutModeEnseignant.AccesNotesEtDevoirs;"
     "144 AutModeEnseignant.ModifierFicheService;145 AutModeEnseignant.ModifCoefGeneral;"
     "146 AutModeEnseignant.AccesTrombinoProf;147 AutModeEnseignant.SaisirB2i;"
     "148 AutModeEnseignant.AccesEmploiDuTemps;149 AutModeEnseignant.AccesFicheResponsables;"
     "150 AutModeEnseignant.AutCompetence.SaisirCompetences;"
     "151 AutModeEnseignant.AutCompetence.SaisirPilier1;"
     "152 AutModeEnseignant.AutCompetence.SaisirNiveauA2;"
     "153 AutModeEnseignant.AutCompetence.SaisirPilier3;154 AutModeEnseignant.AutCompetence.SaisirPilier4;"
     "155 AutModeEnseignant.AutCompetence.SaisirPilier5;156 AutModeEnseignant.AutCompetence.SaisirPilier6;"
     "157 AutModeEnseignant.AutCompetence.SaisirPilier7;158 AutModeEnseignant.AutStage.ConsulterStage;"
     "159 AutModeEnseignant.AutStage.SaisieStage;160 AutModeEnseignant.AutStage.AccesOffreDeStage;"
     "161 AutModeEnseignant.AutStage.SaisieOffreDeStage;162 AutModeEnseignant.AutStage.AccesEntreprise;"
     "163 AutModeEnseignant.AutStage.SaisieEntreprise;164 AutModeEnseignant.AutStage.AccesMaitreDeStage;"
     "165 AutModeEnseignant.AutStage.SaisieMaitreDeStage;166 AutModeEnseignant.AccesExportICAL;"
     "167 AutInternet.SaisieNotes;168 AutInternet.CreationSousService;"
     "169 AutInternet.AccesServiceAutreProfs;170 AutInternet.MasquerAppreciation;"
     "171 AutInternet.AccesOrientation;172 AutInternet.AccesDossierEleve;173 AutInternet.AccesStage;"
     "174 AutInternet.AccesFicheInfirmerie;175 AutInternet.AccesDossierVieScolaire;"
     "176 AutInternet.AccesPhotoEleve;177 AutInternet.AccesHistorique;178 AutInternet.AccesToutBulletin;"
     "179 AutInternet.AccesAgenda;180 AutInternet.AccesMenu;181 AutInternet.AccesAssistantSaisie;"
     "182 AutInternet.AccesCorrecteurOrthographique;183 AutInternet.AutAbsence.AccederToutesAbsences;"
     "184 AutInternet.AutAbsence.AccederAbsencesSemaineEnCours;185 AutInternet.AutAbsence.NbSemainesAvant;"
     "189 AutInternet.AutAbsence.NbSemainesApres;193 AutInternet.AutAbsence.AutoriserSaisie;"
     "194 AutInternet.AutAbsence.SaisieNbJoursAvant;"
     "198 AutInternet.AutAbsence.AccederStatistiqueParClasse;"
     "199 AutInternet.AutAbsence.SaisirAbsenceHorsDeSesCours;"
     "200 AutInternet.AutAbsence.SaisieAbsenceOuverte;201 AutInternet.AutAbsence.SaisieSimplifiee;"
     "202 AutInternet.AutPunition.AccesPunitions;203 AutInternet.AutPunition.SaisiePunitions;"
     "204 AutInternet.AutPunition.CreerMotif;205 AutInternet.AutPunition.AccesStatsPunitions;"
     "206 AutInternet.AutSanction.AccesSanctions;207 AutInternet.AutSanction.SaisieSanctions;"
     "208 AutInternet.AutSanction.AccesStatsSanctions;"
     "209 AutInternet.AutCahierDeTexte.SaisieCahierDeTexte;210 AutInternet.AutCahierDeTexte.ToutConsulter;"
     "211 AutInternet.AutCahierDeTexte.JoindreDocument;212 AutInternet.AutCahierDeTexte.TailleMaxDocJoint;"
     "216 AutInternet.AutProfPrincipal.SaisieAppGenerale;"
     "217 AutInternet.AutProfPrincipal.ModifAppAutresProfs;"
     "218 AutInternet.AutProfPrincipal.ModifPhotoEleve;"
     "219 AutInternet.AutProfPrincipal.ImpressionBulletin;"
     "220 AutInternet.AutProfPrincipal.SaisieOrientation;"
     "221 AutInternet.AutProfPrincipal.ModifierMaquetteReleve;"
     "222 AutInternet.AutProfPrincipal.AccesModeConseilDeClasse;223 AutInternet.ImportBrisquet;"
     "224 AutInternet.DeciderReceptionMailParents;225 AutInternet.AutNet.AccesLoginEleve;"
     "226 AutInternet.AutNet.AccesActualites;227 AutInternet.AutNet.SaisirActualites;"
     "228 AutInternet.AutNet.SaisirFournituresScolaires;229 AutInternet.AccesNotesEtDevoirs;"
     "230 AutInternet.ModifierFicheService;231 AutInternet.ModifCoefGeneral;"
     "232 AutInternet.AccesTrombinoProf;233 AutInternet.SaisirB2i;234 AutInternet.AccesEmploiDuTemps;"
     "235 AutInternet.AccesFicheResponsables;236 AutInternet.AutCompetence.SaisirCompetences;"
     "237 AutInternet.AutCompetence.SaisirPilier1;238 AutInternet.AutCompetence.SaisirNiveauA2;"
     "239 AutInternet.AutCompetence.SaisirPilier3;240 AutInternet.AutCompetence.SaisirPilier4;"
     "241 AutInternet.AutCompetence.SaisirPilier5;242 AutInternet.AutCompetence.SaisirPilier6;"
     "243 AutInternet.AutCompetence.SaisirPilier7;244 AutInternet.AutStage.ConsulterStage;"
     "245 AutInternet.AutStage.SaisieStage;246 AutInternet.AutStage.AccesOffreDeStage;"
     "247 AutInternet.AutStage.SaisieOffreDeStage;248 AutInternet.AutStage.AccesEntreprise;"
     "249 AutInternet.AutStage.SaisieEntreprise;250 AutInternet.AutStage.AccesMaitreDeStage;"
     "251 AutInternet.AutStage.SaisieMaitreDeStage;252 AutInternet.AccesExportICAL"},
    {"TypeNetAutorisationProfesseurVLQAvant11_0_0", &Disposition<TypeNetAutorisationProfesseurVLQAvant11_0_0>,
     "0 Ident;4 Libelle;35 AutBrisquet.SaisieNotes;36 AutBrisquet.CreationSousService;"
     "37 AutBrisquet.AccesOrientation;38 AutBrisquet.AccesHistorique;39 AutBrisquet.AccesAssistantSaisie;"
     "40 AutBrisquet.AccesCorrecteurOrthographique;41 AutBrisquet.SaisirNiveauA2;42 AutBrisquet.SaisirB2i;"
     "43 AutBrisquet.AutProfPrincipal.SaisieAppGenerale;"
     "44 AutBrisquet.AutProfPrincipal.ModifAppAutresProfs;45 AutBrisquet.AutProfPrincipal.ModifPhotoEleve;"
     "46 AutBrisquet.AutProfPrincipal.ImpressionBulletin;"
     "47 AutBrisquet.AutProfPrincipal.SaisieOrientation;"
     "48 AutBrisquet.AutProfPrincipal.ModifierMaquetteReleve;"
     "49 AutBrisquet.AutProfPrincipal.AccesModeConseilDeClasse;52 AutModeEnseignant.SaisieNotes;"
     "53 AutModeEnseignant.CreationSousService;54 AutModeEnseignant.AccesServiceAutreProfs;"
     "55 AutModeEnseignant.MasquerAppreciation;56 AutModeEnseignant.AccesOrientation;"
     "57 AutModeEnseignant.AccesDossierEleve;58 AutModeEnseignant.AccesStage;"
     "59 AutModeEnseignant.AccesFicheInfirmerie;60 AutModeEnseignant.AccesDossierVieScolaire;"
     "61 AutModeEnseignant.AccesPhotoEleve;62 AutModeEnseignant.AccesHistorique;"
     "63 AutModeEnseignant.AccesToutBulletin;64 AutModeEnseignant.AccesAgenda;"
     "65 AutModeEnseignant.AccesMenu;66 AutModeEnseignant.AccesAssistantSaisie;"
     "67 AutModeEnseignant.AccesCorrecteurOrthographique;"
     "68 AutModeEnseignant.AutAbsence.AccederToutesAbsences;"
     "69 AutModeEnseignant.AutAbsence.AccederAbsencesSemaineEnCours;"
     "72 AutModeEnseignant.AutAbsence.NbSemainesAvant;76 AutModeEnseignant.AutAbsence.NbSemainesApres;"
     "80 AutModeEnseignant.AutAbsence.SaisirAbsenceDuJour;"
     "81 AutModeEnseignant.AutAbsence.AccederStatistiqueParClasse;"
     "82 AutModeEnseignant.AutAbsence.SaisirAbsenceHorsDeSesCours;"
     "83 AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte;"
     "84 AutModeEnseignant.AutPunition.AccesPunitions;85 AutModeEnseignant.AutPunition.SaisiePunitions;"
     "86 AutModeEnseignant.AutPunition.CreerMotif;87 AutModeEnseignant.AutPunition.AccesStatsPunitions;"
     "88 AutModeEnseignant.AutSanction.AccesSanctions;89 AutModeEnseignant.AutSanction.SaisieSanctions;"
     "90 AutModeEnseignant.AutSanction.AccesStatsSanctions;"
     "92 AutModeEnseignant.AutCahierDeTexte.SaisieCahierDeTexte;"
     "93 AutModeEnseignant.AutCahierDeTexte.ToutConsulter;"
     "94 AutModeEnseignant.AutCahierDeTexte.JoindreDocument;"
     "96 AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint;"
     "100 AutModeEnseignant.AutProfPrincipal.SaisieAppGenerale;"
     "101 AutModeEnseignant.AutProfPrincipal.ModifAppAutresProfs;"
     "102 AutModeEnseignant.AutProfPrincipal.ModifPhotoEleve;"
     "103 AutModeEnseignant.AutProfPrincipal.ImpressionBulletin;"
     "104 AutModeEnseignant.AutProfPrincipal.SaisieOrientation;"
     "105 AutModeEnseignant.AutProfPrincipal.ModifierMaquetteReleve;"
     "106 AutModeEnseignant.AutProfPrincipal.AccesModeConseilDeClasse;"
     "107 AutModeEnseignant.ImportBrisquet;108 AutModeEnseignant.DeciderReceptionMailParents;"
     "109 AutModeEnseignant.AutNet.AccesLoginEleve;110 AutModeEnseignant.AutNet.AccesActualites;"
     "111 AutModeEnseignant.AutNet.SaisirActualites;"
     "112 AutModeEnseignant.AutNet.SaisirFournituresScolaires;113 AutModeEnseignant.AccesNotesEtDevoirs;"
     "114 AutModeEnseignant.ModifierFicheService;115 AutModeEnseignant.ModifCoefGeneral;"
     "116 AutModeEnseignant.AccesTrombinoProf;117 AutModeEnseignant.SaisirB2i;"
     "118 AutModeEnseignant.SaisirNiveauA2;119 AutModeEnseignant.AccesEmploiDuTemps;"
     "120 AutModeEnseignant.AccesFicheResponsables;121 AutModeEnseignant.AutStage.ConsulterStage;"
     "122 AutModeEnseignant.AutStage.SaisieStage;123 AutModeEnseignant.AutStage.AccesOffreDeStage;"
     "124 AutModeEnseignant.AutStage.SaisieOffreDeStage;125 AutModeEnseignant.AutStage.AccesEntreprise;"
     "126 AutModeEnseignant.AutStage.SaisieEntreprise;127 AutModeEnseignant.AutStage.AccesMaitreDeStage;"
     "128 AutModeEnseignant.AutStage.SaisieMaitreDeStage;132 AutInternet.SaisieNotes;"
     "133 AutInternet.CreationSousService;134 AutInternet.AccesServiceAutreProfs;"
     "135 AutInternet.MasquerAppreciation;136 AutInternet.AccesOrientation;"
     "137 AutInternet.AccesDossierEleve;138 AutInternet.AccesStage;139 AutInternet.AccesFicheInfirmerie;"
     "140 AutInternet.AccesDossierVieScolaire;141 AutInternet.AccesPhotoEleve;"
     "142 AutInternet.AccesHistorique;143 AutInternet.AccesToutBulletin;144 AutInternet.AccesAgenda;"
     "145 AutInternet.AccesMenu;146 AutInternet.AccesAssistantSaisie;"
     "147 AutInternet.AccesCorrecteurOrthographique;148 AutInternet.AutAbsence.AccederToutesAbsences;"
     "149 AutInternet.AutAbsence.AccederAbsencesSemaineEnCours;152 AutInternet.AutAbsence.NbSemainesAvant;"
     "156 AutInternet.AutAbsence.NbSemainesApres;160 AutInternet.AutAbsence.SaisirAbsenceDuJour;"
     "161 AutInternet.AutAbsence.AccederStatistiqueParClasse;"
     "162 AutInternet.AutAbsence.SaisirAbsenceHorsDeSesCours;"
     "163 AutInternet.AutAbsence.SaisieAbsenceOuverte;164 AutInternet.AutPunition.AccesPunitions;"
     "165 AutInternet.AutPunition.SaisiePunitions;166 AutInternet.AutPunition.CreerMotif;"
     "167 AutInternet.AutPunition.AccesStatsPunitions;168 AutInternet.AutSanction.AccesSanctions;"
     "169 AutInternet.AutSanction.SaisieSanctions;170 AutInternet.AutSanction.AccesStatsSanctions;"
     "172 AutInternet.AutCahierDeTexte.SaisieCahierDeTexte;173 AutInternet.AutCahierDeTexte.ToutConsulter;"
     "174 AutInternet.AutCahierDeTexte.JoindreDocument;176 AutInternet.AutCahierDeTexte.TailleMaxDocJoint;"
     "180 AutInternet.AutProfPrincipal.SaisieAppGenerale;"
     "181 AutInternet.AutProfPrincipal.ModifAppAutresProfs;"
     "182 AutInternet.AutProfPrincipal.ModifPhotoEleve;"
     "183 AutInternet.AutProfPrincipal.ImpressionBulletin;"
     "184 AutInternet.AutProfPrincipal.SaisieOrientation;"
     "185 AutInternet.AutProfPrincipal.ModifierMaquetteReleve;"
     "186 AutInternet.AutProfPrincipal.AccesModeConseilDeClasse;187 AutInternet.ImportBrisquet;"
     "188 AutInternet.DeciderReceptionMailParents;189 AutInternet.AutNet.AccesLoginEleve;"
     "190 AutInternet.AutNet.AccesActualites;191 AutInternet.AutNet.SaisirActualites;"
     "192 AutInternet.AutNet.SaisirFournituresScolaires;193 AutInternet.AccesNotesEtDevoirs;"
     "194 AutInternet.ModifierFicheService;195 AutInternet.ModifCoefGeneral;"
     "196 AutInternet.AccesTrombinoProf;197 AutInternet.SaisirB2i;198 AutInternet.SaisirNiveauA2;"
     "199 AutInternet.AccesEmploiDuTemps;200 AutInternet.AccesFicheResponsables;"
     "201 AutInternet.AutStage.ConsulterStage;202 AutInternet.AutStage.SaisieStage;"
     "203 AutInternet.AutStage.AccesOffreDeStage;204 AutInternet.AutStage.SaisieOffreDeStage;"
     "205 AutInternet.AutStage.AccesEntreprise;206 AutInternet.AutStage.SaisieEntreprise;"
     "207 AutInternet.AutStage.AccesMaitreDeStage;208 AutInternet.AutStage.SaisieMaitreDeStage"},
    {"TypeNetAutorisationProfesseurVLQAvant10_0_1", &Disposition<TypeNetAutorisationProfesseurVLQAvant10_0_1>,
     "0 Ident;4 Libelle;35 AutBrisquet.SaisieNotes;36 AutBrisquet.CreationSousService;"
     "37 AutBrisquet.AccesOrientation;38 AutBrisquet.AccesHistorique;39 AutBrisquet.AccesAssistantSaisie;"
     "40 AutBrisquet.AccesCorrecteurOrthographique;41 AutBrisquet.SaisirNiveauA2;42 AutBrisquet.SaisirB2i;"
     "43 AutBrisquet.AutProfPrincipal.SaisieAppGenerale;"
     "44 AutBrisquet.AutProfPrincipal.ModifAppAutresProfs;45 AutBrisquet.AutProfPrincipal.ModifPhotoEleve;"
     "46 AutBrisquet.AutProfPrincipal.ImpressionBulletin;"
     "47 AutBrisquet.AutProfPrincipal.SaisieOrientation;"
     "48 AutBrisquet.AutProfPrincipal.ModifierMaquetteReleve;"
     "49 AutBrisquet.AutProfPrincipal.AccesModeConseilDeClasse;52 AutModeEnseignant.SaisieNotes;"
     "53 AutModeEnseignant.CreationSousService;54 AutModeEnseignant.AccesServiceAutreProfs;"
     "55 AutModeEnseignant.MasquerAppreciation;56 AutModeEnseignant.AccesOrientation;"
     "57 AutModeEnseignant.AccesDossierEleve;58 AutModeEnseignant.AccesStage;"
     "59 AutModeEnseignant.AccesFicheInfirmerie;60 AutModeEnseignant.AccesDossierVieScolaire;"
     "61 AutModeEnseignant.AccesPhotoEleve;62 AutModeEnseignant.AccesHistorique;"
     "63 AutModeEnseignant.AccesToutBulletin;64 AutModeEnseignant.AccesAgenda;"
     "65 AutModeEnseignant.AccesMenu;66 AutModeEnseignant.AccesAssistantSaisie;"
     "67 AutModeEnseignant.AccesCorrecteurOrthographique;"
     "68 AutModeEnseignant.AutAbsence.AccederToutesAbsences;"
     "69 AutModeEnseignant.AutAbsence.AccederAbsencesSemaineEnCours;"
     "72 AutModeEnseignant.AutAbsence.NbSemainesAvant;76 AutModeEnseignant.AutAbsence.NbSemainesApres;"
     "80 AutModeEnseignant.AutAbsence.SaisirAbsenceDuJour;"
     "81 AutModeEnseignant.AutAbsence.AccederStatistiqueParClasse;"
     "82 AutModeEnseignant.AutAbsence.SaisirAbsenceHorsDeSesCours;"
     "83 AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte;"
     "84 AutModeEnseignant.AutPunition.AccesPunitions;85 AutModeEnseignant.AutPunition.SaisiePunitions;"
     "86 AutModeEnseignant.AutPunition.CreerMotif;87 AutModeEnseignant.AutPunition.AccesStatsPunitions;"
     "88 AutModeEnseignant.AutSanction.AccesSanctions;89 AutModeEnseignant.AutSanction.SaisieSanctions;"
     "90 AutModeEnseignant.AutSanction.AccesStatsSanctions;"
     "92 AutModeEnseignant.AutCahierDeTexte.SaisieCahierDeTexte;"
     "93 AutModeEnseignant.AutCahierDeTexte.ToutConsulter;"
     "94 AutModeEnseignant.AutCahierDeTexte.JoindreDocument;"
     "96 AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint;"
     "100 AutModeEnseignant.AutProfPrincipal.SaisieAppGenerale;"
     "101 AutModeEnseignant.AutProfPrincipal.ModifAppAutresProfs;"
     "102 AutModeEnseignant.AutProfPrincipal.ModifPhotoEleve;"
     "103 AutModeEnseignant.AutProfPrincipal.ImpressionBulletin;"
     "104 AutModeEnseignant.AutProfPrincipal.SaisieOrientation;"
     "105 AutModeEnseignant.AutProfPrincipal.ModifierMaquetteReleve;"
     "106 AutModeEnseignant.AutProfPrincipal.AccesModeConseilDeClasse;"
     "107 AutModeEnseignant.ImportBrisquet;108 AutModeEnseignant.DeciderReceptionMailParents;"
     "109 AutModeEnseignant.AutNet.AccesLoginEleve;110 AutModeEnseignant.AutNet.AccesActualites;"
     "111 AutModeEnseignant.AutNet.SaisirActualites;"
     "112 AutModeEnseignant.AutNet.SaisirFournituresScolaires;113 AutModeEnseignant.AccesNotesEtDevoirs;"
     "114 AutModeEnseignant.ModifierFicheService;115 AutModeEnseignant.ModifCoefGeneral;"
     "116 AutModeEnseignant.AccesTrombinoProf;117 AutModeEnseignant.SaisirB2i;"
     "118 AutModeEnseignant.SaisirNiveauA2;119 AutModeEnseignant.AccesEmploiDuTemps;"
     "120 AutModeEnseignant.AccesFicheResponsables;124 AutInternet.SaisieNotes;"
     "125 AutInternet.CreationSousService;126 AutInternet.AccesServiceAutreProfs;"
     "127 AutInternet.MasquerAppreciation;128 AutInternet.AccesOrientation;"
     "129 AutInternet.AccesDossierEleve;130 AutInternet.AccesStage;131 AutInternet.AccesFicheInfirmerie;"
     "132 AutInternet.AccesDossierVieScolaire;133 AutInternet.AccesPhotoEleve;"
     "134 AutInternet.AccesHistorique;135 AutInternet.AccesToutBulletin;136 AutInternet.AccesAgenda;"
     "137 AutInternet.AccesMenu;138 AutInternet.AccesAssistantSaisie;"
     "139 AutInternet.AccesCorrecteurOrthographique;140 AutInternet.AutAbsence.AccederToutesAbsences;"
     "141 AutInternet.AutAbsence.AccederAbsencesSemaineEnCours;144 AutInternet.AutAbsence.NbSemainesAvant;"
     "148 AutInternet.AutAbsence.NbSemainesApres;152 AutInternet.AutAbsence.SaisirAbsenceDuJour;"
     "153 AutInternet.AutAbsence.AccederStatistiqueParClasse;"
     "154 AutInternet.AutAbsence.SaisirAbsenceHorsDeSesCours;"
     "155 AutInternet.AutAbsence.SaisieAbsenceOuverte;156 AutInternet.AutPunition.AccesPunitions;"
     "157 AutInternet.AutPunition.SaisiePunitions;158 AutInternet.AutPunition.CreerMotif;"
     "159 AutInternet.AutPunition.AccesStatsPunitions;160 AutInternet.AutSanction.AccesSanctions;"
     "161 AutInternet.AutSanction.SaisieSanctions;162 AutInternet.AutSanction.AccesStatsSanctions;"
     "164 AutInternet.AutCahierDeTexte.SaisieCahierDeTexte;165 AutInternet.AutCahierDeTexte.ToutConsulter;"
     "166 AutInternet.AutCahierDeTexte.JoindreDocument;168 AutInternet.AutCahierDeTexte.TailleMaxDocJoint;"
     "172 AutInternet.AutProfPrincipal.SaisieAppGenerale;"
     "173 AutInternet.AutProfPrincipal.ModifAppAutresProfs;"
     "174 AutInternet.AutProfPrincipal.ModifPhotoEleve;"
     "175 AutInternet.AutProfPrincipal.ImpressionBulletin;"
     "176 AutInternet.AutProfPrincipal.SaisieOrientation;"
     "177 AutInternet.AutProfPrincipal.ModifierMaquetteReleve;"
     "178 AutInternet.AutProfPrincipal.AccesModeConseilDeClasse;179 AutInternet.ImportBrisquet;"
     "180 AutInternet.DeciderReceptionMailParents;181 AutInternet.AutNet.AccesLoginEleve;"
     "182 AutInternet.AutNet.AccesActualites;183 AutInternet.AutNet.SaisirActualites;"
     "184 AutInternet.AutNet.SaisirFournituresScolaires;185 AutInternet.AccesNotesEtDevoirs;"
     "186 AutInternet.ModifierFicheService;187 AutInternet.ModifCoefGeneral;"
     "188 AutInternet.AccesTrombinoProf;189 AutInternet.SaisirB2i;190 AutInternet.SaisirNiveauA2;"
     "191 AutInternet.AccesEmploiDuTemps;192 AutInternet.AccesFicheResponsables"},
    {"TypeNetAutorisationProfesseurVLQAvant10_0_0", &Disposition<TypeNetAutorisationProfesseurVLQAvant10_0_0>,
     "0 Ident;4 Libelle;35 AutBrisquet.SaisieNotes;36 AutBrisquet.CreationSousService;"
     "37 AutBrisquet.AccesOrientation;38 AutBrisquet.AccesHistorique;39 AutBrisquet.AccesAssistantSaisie;"
     "40 AutBrisquet.AccesCorrecteurOrthographique;41 AutBrisquet.AutProfPrincipal.SaisieAppGenerale;"
     "42 AutBrisquet.AutProfPrincipal.ModifAppAutresProfs;43 AutBrisquet.AutProfPrincipal.ModifPhotoEleve;"
     "44 AutBrisquet.AutProfPrincipal.ImpressionBulletin;"
     "45 AutBrisquet.AutProfPrincipal.SaisieOrientation;"
     "46 AutBrisquet.AutProfPrincipal.ModifierMaquetteReleve;"
     "47 AutBrisquet.AutProfPrincipal.SaisirB2iNiveauA2;48 AutModeEnseignant.SaisieNotes;"
     "49 AutModeEnseignant.CreationSousService;50 AutModeEnseignant.AccesServiceAutreProfs;"
     "51 AutModeEnseignant.MasquerAppreciation;52 AutModeEnseignant.AccesOrientation;"
     "53 AutModeEnseignant.AccesDossierEleve;54 AutModeEnseignant.AccesPhotoEleve;"
     "55 AutModeEnseignant.AccesHistorique;56 AutModeEnseignant.AccesToutBulletin;"
     "57 AutModeEnseignant.AccesAgenda;58 AutModeEnseignant.AccesMenu;"
     "59 AutModeEnseignant.AccesAssistantSaisie;60 AutModeEnseignant.AccesCorrecteurOrthographique;"
     "64 AutModeEnseignant.AutAbsence.AccederToutesAbsences;"
     "65 AutModeEnseignant.AutAbsence.AccederAbsencesSemaineEnCours;"
     "68 AutModeEnseignant.AutAbsence.NbSemainesAvant;72 AutModeEnseignant.AutAbsence.NbSemainesApres;"
     "76 AutModeEnseignant.AutAbsence.SaisirAbsenceDuJour;"
     "77 AutModeEnseignant.AutAbsence.AccederStatistiqueParClasse;"
     "78 AutModeEnseignant.AutAbsence.SaisirAbsenceHorsDeSesCours;"
     "79 AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte;"
     "80 AutModeEnseignant.AutPunition.AccesPunitions;81 AutModeEnseignant.AutPunition.SaisiePunitions;"
     "82 AutModeEnseignant.AutPunition.CreerMotif;83 AutModeEnseignant.AutPunition.AccesStatsPunitions;"
     "84 AutModeEnseignant.AutSanction.AccesSanctions;85 AutModeEnseignant.AutSanction.SaisieSanctions;"
     "86 AutModeEnseignant.AutSanction.AccesStatsSanctions;"
     "87 AutModeEnseignant.AutCahierDeTexte.SaisieCahierDeTexte;"
     "88 AutModeEnseignant.AutCahierDeTexte.ToutConsulter;"
     "89 AutModeEnseignant.AutProfPrincipal.SaisieAppGenerale;"
     "90 AutModeEnseignant.AutProfPrincipal.ModifAppAutresProfs;"
     "91 AutModeEnseignant.AutProfPrincipal.ModifPhotoEleve;"
     "92 AutModeEnseignant.AutProfPrincipal.ImpressionBulletin;"
     "93 AutModeEnseignant.AutProfPrincipal.SaisieOrientation;"
     "94 AutModeEnseignant.AutProfPrincipal.ModifierMaquetteReleve;"
     "95 AutModeEnseignant.AutProfPrincipal.SaisirB2iNiveauA2;96 AutModeEnseignant.ImportBrisquet;"
     "97 AutModeEnseignant.DeciderReceptionMailParents;98 AutModeEnseignant.AutNet.AccesActualites;"
     "99 AutModeEnseignant.AutNet.SaisirActualites;"
     "100 AutModeEnseignant.AutNet.SaisirFournituresScolaires;104 AutInternet.SaisieNotes;"
     "105 AutInternet.CreationSousService;106 AutInternet.AccesServiceAutreProfs;"
     "107 AutInternet.MasquerAppreciation;108 AutInternet.AccesOrientation;"
     "109 AutInternet.AccesDossierEleve;110 AutInternet.AccesPhotoEleve;111 AutInternet.AccesHistorique;"
     "112 AutInternet.AccesToutBulletin;113 AutInternet.AccesAgenda;114 AutInternet.AccesMenu;"
     "115 AutInternet.AccesAssistantSaisie;116 AutInternet.AccesCorrecteurOrthographique;"
     "120 AutInternet.AutAbsence.AccederToutesAbsences;"
     "121 AutInternet.AutAbsence.AccederAbsencesSemaineEnCours;124 AutInternet.AutAbsence.NbSemainesAvant;"
     "128 AutInternet.AutAbsence.NbSemainesApres;132 AutInternet.AutAbsence.SaisirAbsenceDuJour;"
     "133 AutInternet.AutAbsence.AccederStatistiqueParClasse;"
     "134 AutInternet.AutAbsence.SaisirAbsenceHorsDeSesCours;"
     "135 AutInternet.AutAbsence.SaisieAbsenceOuverte;136 AutInternet.AutPunition.AccesPunitions;"
     "137 AutInternet.AutPunition.SaisiePunitions;138 AutInternet.AutPunition.CreerMotif;"
     "139 AutInternet.AutPunition.AccesStatsPunitions;140 AutInternet.AutSanction.AccesSanctions;"
     "141 AutInternet.AutSanction.SaisieSanctions;142 AutInternet.AutSanction.AccesStatsSanctions;"
     "143 AutInternet.AutCahierDeTexte.SaisieCahierDeTexte;144 AutInternet.AutCahierDeTexte.ToutConsulter;"
     "145 AutInternet.AutProfPrincipal.SaisieAppGenerale;"
     "146 AutInternet.AutProfPrincipal.ModifAppAutresProfs;"
     "147 AutInternet.AutProfPrincipal.ModifPhotoEleve;"
     "148 AutInternet.AutProfPrincipal.ImpressionBulletin;"
     "149 AutInternet.AutProfPrincipal.SaisieOrientation;"
     "150 AutInternet.AutProfPrincipal.ModifierMaquetteReleve;"
     "151 AutInternet.AutProfPrincipal.SaisirB2iNiveauA2;152 AutInternet.ImportBrisquet;"
     "153 AutInternet.DeciderReceptionMailParents;154 AutInternet.AutNet.AccesActualites;"
     "155 AutInternet.AutNet.SaisirActualites;156 AutInternet.AutNet.SaisirFournituresScolaires"},
};

// A mode record's fields within the record: flag ranges [debut, fin), and
// the offsets of the numbers in the record's order.
struct TChampsMode {
  std::vector<std::pair<size_t, size_t>> Drapeaux;
  std::vector<size_t> Nombres;
};
// The numbers a fixture writes: 11, 12, 13... in order.
constexpr Cardinal kPremierNombre = 11;

void EcrireMode(TEnregistrementAncien& AEnregistrement, size_t ADebut, const TChampsMode& AChamps, uint8_t ADrapeau) {
  for (const auto& [debut, fin] : AChamps.Drapeaux)
    for (size_t o = debut; o < fin; ++o) AEnregistrement.Octet(ADebut + o, ADrapeau);
  Cardinal n = kPremierNombre;
  for (size_t o : AChamps.Nombres) AEnregistrement.Cardinal32(ADebut + o, ADrapeau ? n++ : 0);
}

// The layouts' mode records, from their tables (offsets within the record).
const TChampsMode kMode9_0{{{0, 13}, {16, 18}, {28, 53}}, {20, 24}};
const TChampsMode kMode10_0_1{{{0, 18}, {28, 39}, {40, 43}, {48, 69}}, {20, 24, 44}};
const TChampsMode kMode11_0{{{0, 18}, {28, 39}, {40, 43}, {48, 77}}, {20, 24, 44}};
const TChampsMode kMode12_0{{{0, 18}, {26, 27}, {31, 45}, {49, 86}}, {18, 22, 27, 45}};
const TChampsMode kModeZKTAvant17{{{0, 18}, {26, 27}, {31, 48}, {52, 96}}, {18, 22, 27, 48}};

// The section of one profile of ident 5 labelled ALibelle, every field of
// the record ADrapeau, read into a base of that product and version.
struct TLecture {
  TLecture(P AProduit, const TypeVersion& AVersion) : Essai(AProduit, AVersion) {
    Essai.Table(u"AUTORISATIONPROFESSEUR")->FGestionnaireArticlesInitiaux = {};  // the rows as read
  }
  const ms::TypeAutorisationProfesseur* Lire(const TEnregistrementAncien& AEnregistrement) {
    auto s = Essai.Section(u"AUTORISATIONPROFESSEUR");
    s.Ajouter(AEnregistrement);
    Erreur = Essai.Lire(u"AUTORISATIONPROFESSEUR", s.Octets(5));
    return Essai.Ligne(Essai.Base.AutorisationsProf, 5);
  }
  TProfils Essai;
  String Erreur;
};

TEnregistrementAncien VLQAvant10_0_0(const String& ALibelle, uint8_t ADrapeau) {
  TEnregistrementAncien e(160);
  e.Cardinal32(0, 5).Ansi(4, 31, ALibelle);
  for (size_t o = 35; o < 48; ++o) e.Octet(o, ADrapeau);
  EcrireMode(e, 48, kMode9_0, ADrapeau);
  EcrireMode(e, 104, kMode9_0, ADrapeau);
  return e;
}
TEnregistrementAncien VLQAvant10_0_1(const String& ALibelle, uint8_t ADrapeau) {
  TEnregistrementAncien e(196);
  e.Cardinal32(0, 5).Ansi(4, 31, ALibelle);
  for (size_t o = 35; o < 50; ++o) e.Octet(o, ADrapeau);
  EcrireMode(e, 52, kMode10_0_1, ADrapeau);
  EcrireMode(e, 124, kMode10_0_1, ADrapeau);
  return e;
}
TEnregistrementAncien VLQAvant11_0_0(const String& ALibelle, uint8_t ADrapeau) {
  TEnregistrementAncien e(212);
  e.Cardinal32(0, 5).Ansi(4, 31, ALibelle);
  for (size_t o = 35; o < 50; ++o) e.Octet(o, ADrapeau);
  EcrireMode(e, 52, kMode11_0, ADrapeau);
  EcrireMode(e, 132, kMode11_0, ADrapeau);
  return e;
}
TEnregistrementAncien VLQAvant12_0_0(const String& ALibelle, uint8_t ADrapeau) {
  TEnregistrementAncien e(253);
  e.Cardinal32(0, 5).ChaineCourte(4, 30, ALibelle);
  for (size_t o = 66; o < 81; ++o) e.Octet(o, ADrapeau);
  EcrireMode(e, 81, kMode12_0, ADrapeau);
  EcrireMode(e, 167, kMode12_0, ADrapeau);
  return e;
}
// Field by field: ident, origin, the label as a UTF-8 string (its byte
// count first), the three rights records, the timetabling array (its
// count first).
TEnregistrementAncien ZKTAvant17_0_0(const String& ALibelle, Cardinal AOrigine, const std::vector<uint8_t>& AAutVad,
                                     uint8_t ADrapeau) {
  const std::string libelle = platform::U8(ALibelle);
  const size_t debut = 12 + libelle.size();
  TEnregistrementAncien e(debut + 15 + 96 + 96 + 4 + AAutVad.size());
  e.Cardinal32(0, 5).Cardinal32(4, AOrigine).Cardinal32(8, static_cast<Cardinal>(libelle.size()));
  for (size_t i = 0; i < libelle.size(); ++i) e.Octet(12 + i, static_cast<uint8_t>(libelle[i]));
  for (size_t o = debut; o < debut + 15; ++o) e.Octet(o, ADrapeau);
  EcrireMode(e, debut + 15, kModeZKTAvant17, ADrapeau);
  EcrireMode(e, debut + 15 + 96, kModeZKTAvant17, ADrapeau);
  const size_t vad = debut + 15 + 96 + 96;
  e.Cardinal32(vad, static_cast<Cardinal>(AAutVad.size()));
  for (size_t i = 0; i < AAutVad.size(); ++i) e.Octet(vad + 4 + i, AAutVad[i]);
  return e;
}

// The absence numbers of an all-ones record of the old form.
void AbsenceFormeAncienneTout(ms::TypeAutorisationAbsence& a) {
  a.NbSemainesAvant = kPremierNombre;
  a.NbSemainesApres = kPremierNombre + 1;
  a.SaisieNbJoursAvant = 1;
  a.SaisieSimplifiee = a.SaisieExclusion = a.SaisieAutrePunition = a.SaisieAbsenceDemiPension = false;
}

// A rights record read alone into ALigne, as the profiles' old tables read
// it: its rules reach nothing of the table, which needs no base.
template <class Stocke, class Ligne>
Ligne Lu(const Stocke& AStocke, Ligne ALigne) {
  const TNetAutorisationProfesseurVLQAvant12_0_0 table(nullptr, nullptr, nullptr, u"AUTORISATIONPROFESSEUR");
  EXPECT_FALSE(LireDisposition(table, AStocke, ALigne));
  return ALigne;
}
namespace ap = autorisation_prof;

class OldTeacherProfileLayouts : public ::testing::Test {};

TEST_F(OldTeacherProfileLayouts, EachVersionSelectsItsLayoutOnThreeNumbers) {
  struct Cas {
    P produit;
    TypeVersion version;
    std::type_index classe;
  };
  const Cas cas[] = {
      {P::Tzq_VELMARE, TypeVersion(9, 5, 0, 0), typeid(TNetAutorisationProfesseurVLQAvant10_0_0)},
      {P::Tzq_VELMARE, TypeVersion(10, 0, 0, 5), typeid(TNetAutorisationProfesseurVLQAvant10_0_1)},
      {P::Tzq_VELMARE, TypeVersion(10, 0, 1, 0), typeid(TNetAutorisationProfesseurVLQAvant11_0_0)},
      {P::Tzq_VELMARE, TypeVersion(10, 9, 9, 9), typeid(TNetAutorisationProfesseurVLQAvant11_0_0)},
      {P::Tzq_VELMARE, TypeVersion(11, 9, 0, 0), typeid(TNetAutorisationProfesseurVLQAvant12_0_0)},
      {P::Tzq_VELMARE, TypeVersion(12, 0, 0, 0), typeid(TNetAutorisationProfesseur)},
      {P::Tzq_ZKT, TypeVersion(16, 9, 0, 0), typeid(TNetAutorisationProfesseurZKTAvant17_0_0)},
      {P::Tzq_ZKT, TypeVersion(17, 0, 0, 0), typeid(TNetAutorisationProfesseur)},
  };
  for (const Cas& c : cas) {
    TProfils e(c.produit, c.version);
    auto* t = e.Table(u"AUTORISATIONPROFESSEUR");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::type_index(typeid(*t)), c.classe) << platform::U8(c.version.VersChaine());
  }
}

TEST_F(OldTeacherProfileLayouts, EveryFieldOfEachLayoutIsAtTheOffsetItsTableGives) {
  for (const TTableDisposition& t : kTablesDispositions) {
    const std::string lue = t.Disposition();
    EXPECT_EQ(lue, t.Champs) << t.Nom;
  }
  static_assert(TailleBrute<TypeNetAutorisationProfesseurVLQAvant10_0_0>() == 160);
  static_assert(TailleBrute<TypeNetAutorisationProfesseurVLQAvant10_0_1>() == 196);
  static_assert(TailleBrute<TypeNetAutorisationProfesseurVLQAvant11_0_0>() == 212);
  static_assert(TailleBrute<TypeNetAutorisationProfesseurVLQAvant12_0_0>() == 253);
}

TEST_F(OldTeacherProfileLayouts, Before10_0_0EveryFieldLandsAndTheReaderBuildsTheModeRecords) {
  {
    TLecture l(P::Tzq_VELMARE, TypeVersion(9, 5));
    const auto* p = l.Lire(VLQAvant10_0_0(u"profil 2", 1));
    ASSERT_EQ(l.Erreur, u"");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Libelle, u"profil 2");
    EXPECT_EQ(p->OrigineCreation, O::OCAPr_Pre_Profil2);
    EXPECT_EQ(p->AutVad, BlocAutVadParDefaut());
    ms::TypeAutorisationBrisquet b;
    TousLesDrapeaux(b, true);
    b.SaisirNiveauA2 = b.SaisirB2i = b.AutProfPrincipal.AccesModeConseilDeClasse = false;
    EXPECT_EQ(p->AutBrisquet, b);
    TMode m = ModeTout(true);
    m.AccesStage = m.AccesFicheInfirmerie = m.AccesDossierVieScolaire = false;
    AbsenceFormeAncienneTout(m.AutAbsence);
    m.AutCahierDeTexte.TailleMaxDocJoint = 5000;
    m.AutProfPrincipal.AccesModeConseilDeClasse = false;
    m.AutNet.AccesLoginEleve = false;
    m.ModifCoefGeneral = m.AccesTrombinoProf = m.AccesEmploiDuTemps = m.AccesExportICAL = false;
    m.AutCompetence = {};
    m.AutStage = {};  // the row's initial internships
    m.ModifierFicheProf = false;
    EXPECT_EQ(p->AutModeEnseignant, m);
    m.AccesFicheResponsables = false;
    EXPECT_EQ(p->AutInternet, m);
  }
  {
    TLecture l(P::Tzq_VELMARE, TypeVersion(9, 5));
    const auto* p = l.Lire(VLQAvant10_0_0(u"Profil 2 bis", 0));
    ASSERT_EQ(l.Erreur, u"");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->OrigineCreation, O::OCAPr_Utilisateur);
    EXPECT_EQ(p->AutBrisquet, ms::TypeAutorisationBrisquet{});
    // Attachments allowed up to 5000 whatever was stored; notes and the
    // service record open.
    TMode m;
    m.AutCahierDeTexte.JoindreDocument = true;
    m.AutCahierDeTexte.TailleMaxDocJoint = 5000;
    m.AccesNotesEtDevoirs = m.ModifierFicheService = true;
    EXPECT_EQ(p->AutModeEnseignant, m);
    EXPECT_EQ(p->AutInternet, m);
  }
}

TEST_F(OldTeacherProfileLayouts, Before10_0_1EveryFieldLandsAndTheReaderBuildsTheModeRecords) {
  TLecture l(P::Tzq_VELMARE, TypeVersion(10, 0, 0, 5));
  const auto* p = l.Lire(VLQAvant10_0_1(u"PROFIL 1", 1));
  ASSERT_EQ(l.Erreur, u"");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->OrigineCreation, O::OCAPr_Pre_Profil1);
  EXPECT_EQ(p->AutVad, BlocAutVadParDefaut());
  ms::TypeAutorisationBrisquet b;
  TousLesDrapeaux(b, true);
  EXPECT_EQ(p->AutBrisquet, b);
  TMode m = ModeTout(true);
  AbsenceFormeAncienneTout(m.AutAbsence);
  m.AutCahierDeTexte.TailleMaxDocJoint = static_cast<Integer>(kPremierNombre + 2);
  m.AutCompetence = {};
  m.AutCompetence.SaisirCompetences = m.AutCompetence.SaisirNiveauA2 = true;
  m.AutStage = {};
  m.AccesExportICAL = m.ModifierFicheProf = false;
  EXPECT_EQ(p->AutModeEnseignant, m);
  EXPECT_EQ(p->AutInternet, m);

  TLecture z(P::Tzq_VELMARE, TypeVersion(10, 0, 0, 5));
  const auto* q = z.Lire(VLQAvant10_0_1(u"", 0));
  ASSERT_EQ(z.Erreur, u"");
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->AutBrisquet, ms::TypeAutorisationBrisquet{});
  EXPECT_EQ(q->AutModeEnseignant, TMode{});
  EXPECT_EQ(q->AutInternet, TMode{});
}

// The teachers' file and the guardians' one follow different old fields
// before 10.0.1: the record and its web space's twin.
TEST_F(OldTeacherProfileLayouts, Before10_0_1TheGuardiansFileFollowsItsOwnOldField) {
  ap::TEnseignantAvant10_0_1 a;
  ap::TInternetAvant10_0_1 w;
  a.AccesDossierEleve = w.AccesDossierEleve = 1;
  a.AccesFicheResponsables = w.AccesFicheResponsables = 0;
  EXPECT_TRUE(Lu(a, TMode{}).AccesFicheResponsables);
  EXPECT_FALSE(Lu(w, TMode{}).AccesFicheResponsables);
  // What the layouts lack keeps the row's value.
  TMode avant;
  avant.ModifierFicheProf = true;
  avant.AutStage.SaisieSuivi = true;
  TMode r = Lu(a, avant);
  EXPECT_TRUE(r.ModifierFicheProf);
  EXPECT_FALSE(r.AutStage.SaisieSuivi);
  r = Lu(ap::TEnseignantAvant10_0_0{}, avant);
  EXPECT_TRUE(r.ModifierFicheProf);
  EXPECT_TRUE(r.AutStage.SaisieSuivi);
}

TEST_F(OldTeacherProfileLayouts, Before11_0_0EveryFieldLandsConvertedThenAdjusted) {
  TLecture l(P::Tzq_VELMARE, TypeVersion(10, 0, 1, 0));
  const auto* p = l.Lire(VLQAvant11_0_0(u"Profil d'été", 1));
  ASSERT_EQ(l.Erreur, u"");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Libelle, u"Profil d'été");
  EXPECT_EQ(p->OrigineCreation, O::OCAPr_Utilisateur);
  EXPECT_EQ(p->AutVad, BlocAutVadParDefaut());
  ms::TypeAutorisationBrisquet b;
  TousLesDrapeaux(b, true);
  EXPECT_EQ(p->AutBrisquet, b);
  TMode m = ModeTout(true);
  AbsenceFormeAncienneTout(m.AutAbsence);
  m.AutCahierDeTexte.TailleMaxDocJoint = static_cast<Integer>(kPremierNombre + 2);
  m.AutCompetence = {};
  m.AutCompetence.SaisirCompetences = m.AutCompetence.SaisirNiveauA2 = true;
  m.AutStage.LimiterConsultClasse = m.AutStage.LimiterSaisieClasse = false;
  m.AutStage.AccesSession = m.AutStage.SaisieSession = m.AutStage.SaisieSuivi = false;
  m.AutStage.PublipostageConvention = m.AutStage.PublipostageAbsence = false;
  m.AccesExportICAL = m.ModifierFicheProf = false;
  EXPECT_EQ(p->AutModeEnseignant, m);
  EXPECT_EQ(p->AutInternet, m);

  TLecture z(P::Tzq_VELMARE, TypeVersion(10, 5));
  const auto* q = z.Lire(VLQAvant11_0_0(u"x", 0));
  ASSERT_EQ(z.Erreur, u"");
  ASSERT_NE(q, nullptr);
  TMode vide;
  vide.AutStage.LimiterSaisieEleves = true;  // the 11.0 internship form
  EXPECT_EQ(q->AutModeEnseignant, vide);
  EXPECT_EQ(q->AutInternet, vide);
}

TEST_F(OldTeacherProfileLayouts, Before11_0_0TheTeacherEditionsB2iIsNoCompetenceAfterTheAdjustment) {
  ap::TModeAvant11_0_0 a;
  a.SaisirB2i = 1;
  EXPECT_EQ(Lu(a, TMode{}).AutCompetence, ms::TypeAutorisationCompetence{});
  a.SaisirNiveauA2 = 1;
  TMode m;
  m.AccesExportICAL = true;
  m = Lu(a, m);
  ms::TypeAutorisationCompetence c;
  c.SaisirCompetences = c.SaisirNiveauA2 = true;
  EXPECT_EQ(m.AutCompetence, c);
  EXPECT_FALSE(m.AccesExportICAL);
}

TEST_F(OldTeacherProfileLayouts, Before12_0_0EveryFieldLandsAndTheModeRecordIsAssembledFromItsParts) {
  TLecture l(P::Tzq_VELMARE, TypeVersion(11, 9));
  const auto* p = l.Lire(VLQAvant12_0_0(u"Profil 2", 1));
  ASSERT_EQ(l.Erreur, u"");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->OrigineCreation, O::OCAPr_Pre_Profil2);
  EXPECT_EQ(p->AutVad, BlocAutVadParDefaut());
  ms::TypeAutorisationBrisquet b;
  TousLesDrapeaux(b, true);
  EXPECT_EQ(p->AutBrisquet, b);
  TMode m = ModeTout(true);
  m.AutAbsence.NbSemainesAvant = kPremierNombre;
  m.AutAbsence.NbSemainesApres = kPremierNombre + 1;
  m.AutAbsence.SaisieNbJoursAvant = kPremierNombre + 2;
  m.AutAbsence.SaisieSimplifiee = m.AutAbsence.SaisieExclusion = false;
  m.AutAbsence.SaisieAutrePunition = m.AutAbsence.SaisieAbsenceDemiPension = false;
  m.AutCahierDeTexte.TailleMaxDocJoint = static_cast<Integer>(kPremierNombre + 3);
  auto& c = m.AutCompetence;
  c.CreerGrille = c.ModifierGrille = c.ValiderItems = c.ValiderCompetences = c.AccesRecapitulatif = false;
  c.Competence1 = c.Competence2 = c.Competence3 = false;
  m.AutStage.LimiterConsultClasse = m.AutStage.LimiterSaisieEleves = false;
  m.AutStage.AccesSession = m.AutStage.SaisieSession = m.AutStage.SaisieSuivi = false;
  m.AutStage.PublipostageConvention = m.AutStage.PublipostageAbsence = false;
  m.ModifierFicheProf = false;
  EXPECT_EQ(p->AutModeEnseignant, m);
  EXPECT_EQ(p->AutInternet, m);

  TLecture z(P::Tzq_VELMARE, TypeVersion(11, 0, 0, 7));
  const auto* q = z.Lire(VLQAvant12_0_0(u"", 0));
  ASSERT_EQ(z.Erreur, u"");
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->AutBrisquet, ms::TypeAutorisationBrisquet{});
  EXPECT_EQ(q->AutModeEnseignant, TMode{});
  EXPECT_EQ(q->AutInternet, TMode{});
}

TEST_F(OldTeacherProfileLayouts, TimetablingBefore17KeepsItsOriginAndItsRightsArray) {
  const std::vector<uint8_t> vad = {9, 8, 7, 6, 5};
  // A flag's byte need not be 1 to read true.
  for (const uint8_t drapeau : {uint8_t{1}, uint8_t{0xB6}}) {
    SCOPED_TRACE(int(drapeau));
    TLecture l(P::Tzq_ZKT, TypeVersion(16, 9));
    // The origin's low byte is kept, whatever the label.
    const auto* p = l.Lire(ZKTAvant17_0_0(u"Profil 1", 0x0102, vad, drapeau));
    ASSERT_EQ(l.Erreur, u"");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Libelle, u"Profil 1");
    EXPECT_EQ(p->OrigineCreation, O::OCAPr_Pre_Profil2);
    EXPECT_EQ(p->AutVad, (std::vector<core::Byte>(vad.begin(), vad.end())));
    ms::TypeAutorisationBrisquet b;
    TousLesDrapeaux(b, true);
    EXPECT_EQ(p->AutBrisquet, b);
    TMode m = ModeTout(true);
    m.AutAbsence.NbSemainesAvant = kPremierNombre;
    m.AutAbsence.NbSemainesApres = kPremierNombre + 1;
    m.AutAbsence.SaisieNbJoursAvant = kPremierNombre + 2;
    m.AutCahierDeTexte.TailleMaxDocJoint = static_cast<Integer>(kPremierNombre + 3);
    auto& c = m.AutCompetence;
    c.CreerGrille = c.ModifierGrille = c.ValiderItems = c.ValiderCompetences = c.AccesRecapitulatif = false;
    c.Competence1 = c.Competence2 = c.Competence3 = false;
    m.AutStage.LimiterConsultClasse = m.AutStage.LimiterSaisieEleves = m.AutStage.PublipostageAbsence = false;
    m.ModifierFicheProf = false;
    EXPECT_EQ(p->AutModeEnseignant, m);
    EXPECT_EQ(p->AutInternet, m);
  }

  TLecture z(P::Tzq_ZKT, TypeVersion(16, 9));
  const auto* q = z.Lire(ZKTAvant17_0_0(u"", 0, {}, 0));
  ASSERT_EQ(z.Erreur, u"");
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->OrigineCreation, O::OCAPr_Utilisateur);
  EXPECT_TRUE(q->AutVad.empty());
  EXPECT_EQ(q->AutModeEnseignant, TMode{});
  EXPECT_EQ(q->AutInternet, TMode{});
}

TEST_F(OldTeacherProfileLayouts, OldLabelsNameTheBuiltInOriginCaseIgnoredAccentsCounted) {
  const std::pair<const char16_t*, O> cas[] = {
      {u"Profil 1", O::OCAPr_Pre_Profil1},  {u"profil 2", O::OCAPr_Pre_Profil2},
      {u"PROFIL 2", O::OCAPr_Pre_Profil2},  {u"Profíl 1", O::OCAPr_Utilisateur},
      {u"Profil 1 ", O::OCAPr_Utilisateur}, {u"Profil 3", O::OCAPr_Utilisateur},
      {u"", O::OCAPr_Utilisateur},
  };
  for (const auto& [libelle, origine] : cas)
    EXPECT_EQ(OrigineCreationAutorisationProfesseurDuLibelle(libelle), origine) << platform::U8(libelle);
}

TEST_F(OldTeacherProfileLayouts, OldAbsenceRightsFollowTheDaysEntryFlag) {
  for (const uint8_t jour : {uint8_t{0}, uint8_t{1}, uint8_t{0xA5}}) {
    ap::TAbsenceAvant11_0_0 a;
    a.AccederToutesAbsences = 1;
    a.NbSemainesAvant = 3;
    a.NbSemainesApres = 4;
    a.SaisirAbsenceDuJour = jour;
    a.SaisieAbsenceOuverte = 1;
    const ms::TypeAutorisationAbsence r = Lu(a, ms::TypeAutorisationAbsence{});
    EXPECT_EQ(r.AutoriserSaisie, jour != 0) << int(jour);
    EXPECT_EQ(r.SaisieNbJoursAvant, jour != 0 ? 1u : 0u) << int(jour);
    EXPECT_TRUE(r.AccederToutesAbsences && r.SaisieAbsenceOuverte);
    EXPECT_EQ(r.NbSemainesAvant, 3u);
    EXPECT_EQ(r.NbSemainesApres, 4u);
    EXPECT_FALSE(r.SaisieSimplifiee || r.SaisieExclusion || r.SaisieAutrePunition || r.SaisieAbsenceDemiPension);
  }
  // The 12.0 form copies its entry and its count, and drops the simplified entry.
  ap::TAbsenceAvant12_0_0 n;
  n.AutoriserSaisie = 1;
  n.SaisieNbJoursAvant = 6;
  n.SaisieSimplifiee = 1;
  const ms::TypeAutorisationAbsence r = Lu(n, ms::TypeAutorisationAbsence{});
  EXPECT_TRUE(r.AutoriserSaisie);
  EXPECT_EQ(r.SaisieNbJoursAvant, 6u);
  EXPECT_FALSE(r.SaisieSimplifiee);
}

TEST_F(OldTeacherProfileLayouts, InternshipFormsSetTheirLimitsFromConsultation) {
  using S = ms::TypeAutorisationStage;
  for (const bool consulter : {false, true}) {
    ap::TStageZKT z;
    z.ConsulterStage = consulter;
    z.SaisieSuivi = true;
    const S r = Lu(z, S{});
    EXPECT_EQ(r.LimiterConsultEleves, consulter);
    EXPECT_EQ(r.LimiterSaisieClasse, consulter);
    EXPECT_FALSE(r.LimiterConsultClasse || r.LimiterSaisieEleves || r.PublipostageAbsence);
    EXPECT_TRUE(r.SaisieSuivi);

    ap::TStage a;
    ap::TStageAvant11_0_0 o11;
    a.ConsulterStage = o11.ConsulterStage = consulter;
    const S d = Lu(a, S{});
    EXPECT_EQ(d.LimiterConsultEleves, consulter);
    EXPECT_EQ(d.LimiterSaisieClasse, consulter);
    EXPECT_FALSE(d.LimiterSaisieEleves);
    const S o = Lu(o11, S{});
    EXPECT_EQ(o.LimiterConsultEleves, consulter);
    EXPECT_TRUE(o.LimiterSaisieEleves);
    EXPECT_FALSE(o.LimiterSaisieClasse);
  }
}

TEST_F(OldTeacherProfileLayouts, CompetenceFormsOpenPersonalPillarsAndEvaluationsWithTheEntry) {
  using C = ms::TypeAutorisationCompetence;
  ap::TCompetenceZKT z;
  z.SaisirCompetences = z.SaisirPilier7 = true;
  z.SaisirPilierPerso = z.SaisirGrille = z.SaisirSousItems = false;
  C attendu;
  attendu.SaisirCompetences = attendu.SaisirPilier7 = attendu.SaisirPilierPerso = attendu.SaisirEvaluations = true;
  EXPECT_EQ(Lu(z, C{}), attendu);
  // The old personal-pillar, grid and sub-item flags are not used.
  ap::TCompetenceZKT y;
  y.SaisirPilierPerso = y.SaisirGrille = y.SaisirSousItems = true;
  EXPECT_EQ(Lu(y, C{}), C{});
  ap::TCompetence a;
  a.SaisirCompetences = a.SaisirPilier7 = 1;
  EXPECT_EQ(Lu(a, C{}), attendu);
}

TEST_F(OldTeacherProfileLayouts, ADamagedLabelLengthRefusesTheRowAndKeepsTheOthers) {
  TProfils e(P::Tzq_VELMARE, TypeVersion(10, 5));
  e.Table(u"AUTORISATIONPROFESSEUR")->FGestionnaireArticlesInitiaux = {};
  auto s = e.Section(u"AUTORISATIONPROFESSEUR");
  TEnregistrementAncien abime(212);
  abime.Cardinal32(0, 6).Ansi(4, 31, u"Profil 2", 200);
  for (size_t o = 35; o < 50; ++o) abime.Octet(o, 0);
  s.Ajouter(VLQAvant11_0_0(u"Profil 1", 0)).Ajouter(abime);
  const String erreur = e.Lire(u"AUTORISATIONPROFESSEUR", s.Octets(6));
  EXPECT_TRUE(essai::TPersonnesEssai::Contient(erreur, u"200")) << platform::U8(erreur);
  ASSERT_NE(e.Ligne(e.Base.AutorisationsProf, 5), nullptr);
  EXPECT_EQ(e.Ligne(e.Base.AutorisationsProf, 5)->OrigineCreation, O::OCAPr_Pre_Profil1);
  EXPECT_EQ(e.Ligne(e.Base.AutorisationsProf, 6), nullptr);
}

}  // namespace
}  // namespace formats::shared::autorisation_professeur_anciens_test
