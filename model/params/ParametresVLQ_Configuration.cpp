#include "model/params/ParametresVLQ_Configuration.h"

#include <cmath>

#include "model/params/ModificationParametres.h"
#include "platform/Horloge.h"

namespace model::params {

using core::TCustomParametres;
using core::TDictionnaireParametres;

namespace {

// The parts of each composite with their entry names, in field order.
constexpr auto PartiesServiceParDefaut = [](auto& A, auto& B, auto AFaire) {
  AFaire(u"ASS", A.AvecSousServices, B.AvecSousServices);
  AFaire(u"AMSS", A.AvecMoyennesSousServices, B.AvecMoyennesSousServices);
  AFaire(u"AMM", A.AvecMoyenneMatiere, B.AvecMoyenneMatiere);
  AFaire(u"APSS", A.AppreciationParSousService, B.AppreciationParSousService);
  AFaire(u"PR", A.ProfResponsable, B.ProfResponsable);
  AFaire(u"APSSS", A.AfficherProfServiceSansSousServices, B.AfficherProfServiceSansSousServices);
  AFaire(u"APSME", A.AfficherProfServiceMonoEnseignant, B.AfficherProfServiceMonoEnseignant);
  AFaire(u"TPLR", A.ToutProfSurLigneResponsable, B.ToutProfSurLigneResponsable);
  AFaire(u"PSM", A.ProfSousMatiere, B.ProfSousMatiere);
  AFaire(u"MSS", A.MatiereSousService, B.MatiereSousService);
  AFaire(u"MPSML", A.MatiereProfSurMemeLigne, B.MatiereProfSurMemeLigne);
};

// "DFSI", then "SA%d", "SD%d", "SF%d" for slots 1 and 2.
constexpr auto PartiesSuspensionImport = [](auto& A, auto& B, auto AFaire) {
  AFaire(u"DFSI", A.DateFinSuspensionImport, B.DateFinSuspensionImport);
  for (int c = 1; c <= 2; ++c) {
    auto& a = A.CreneauxSuspensionImport[static_cast<size_t>(c - 1)];
    auto& b = B.CreneauxSuspensionImport[static_cast<size_t>(c - 1)];
    AFaire(NomNumerote(u"SA", c), a.Actif, b.Actif);
    AFaire(NomNumerote(u"SD", c), a.HeureDebut, b.HeureDebut);
    AFaire(NomNumerote(u"SF", c), a.HeureFin, b.HeureFin);
  }
};

constexpr auto PartiesDemiPension = [](auto& A, auto& B, auto AFaire) {
  AFaire(u"ADPM", A[static_cast<size_t>(TypeGenreRepasEleve::RepasMidi)],
         B[static_cast<size_t>(TypeGenreRepasEleve::RepasMidi)]);
  AFaire(u"ADPS", A[static_cast<size_t>(TypeGenreRepasEleve::RepasSoir)],
         B[static_cast<size_t>(TypeGenreRepasEleve::RepasSoir)]);
};

constexpr auto PartiesDeconnexion = [](auto& A, auto& B, auto AFaire) {
  AFaire(u"DECO", A.Activation, B.Activation);
  AFaire(u"DELAI", A.Delai, B.Delai);
};

TypeCreneauSuspensionImport Creneau(int AHeureDebut, int AHeureFin) {
  return {false, platform::EncoderHeure(AHeureDebut, 0, 0), platform::EncoderHeure(AHeureFin, 0, 0)};
}

}  // namespace

void TParametresConfiguration::Initialiser() {
  FNomFichierDOS = false;
  FCompresserFichierDeNotes = true;
  FGestionFilieres = false;
  FTailleMaxDocJointEtablissement = 10240;
  const TDateTime aujourdhui = std::floor(platform::HorlogeCourante().Maintenant());
  FDatesFormateurs = {aujourdhui, aujourdhui};
  FSuspensionImport = {0, {Creneau(8, 12), Creneau(14, 18)}};
  FNumeroCourrier = 0;
  FGestionEntrepriseActive = true;
  FGestionENTActive = false;
  FGestionAppelsNonFaits = true;
  FActivationGestionDemiPension = {true, false};
  FParametresServiceParDefaut = TypeParametresServiceParDefaut{};
  FParametresDeconnexionAutomatique = TypeParametresDeconnexionAutomatique{};
  FVerrouillerCDTVises = false;
}

void TParametresConfiguration::SetNomFichierDOS(bool AValeur) {
  ModifierParametre(*this, FNomFichierDOS, AValeur, cNomFichierDOS,
                    [&] { return TCustomParametres{MakeBoolean(FNomFichierDOS)}; });
}

void TParametresConfiguration::SetCompresserFichierDeNotes(bool AValeur) {
  ModifierParametre(*this, FCompresserFichierDeNotes, AValeur, cCompresserFichierDeNotes,
                    [&] { return TCustomParametres{MakeBoolean(FCompresserFichierDeNotes)}; });
}

void TParametresConfiguration::SetGestionFilieres(bool AValeur) {
  if (ModifierParametre(*this, FGestionFilieres, AValeur, cGestionFilieres,
                        [&] { return TCustomParametres{MakeBoolean(FGestionFilieres)}; }))
    NotifierApresModification(*this, &FGestionFilieres, u"FILIERE");
}

void TParametresConfiguration::SetTailleMaxDocJointEtablissement(Integer AValeur) {
  if (ModifierParametre(*this, FTailleMaxDocJointEtablissement, AValeur, cTailleMaxDocJointEtablissement,
                        [&] { return TCustomParametres{MakeInteger(FTailleMaxDocJointEtablissement)}; }))
    NotifierApresModification(*this, &FTailleMaxDocJointEtablissement, u"TAILLEMAXDOCJOINTETABLISSEMENT");
}

void TParametresConfiguration::SetDatesFormateurs(const TypeDatesFormateurs& AValeur) {
  if (FDatesFormateurs == AValeur) return;
  VerifierInitTransaction();
  FDatesFormateurs = AValeur;
}

void TParametresConfiguration::SetSuspensionImport(const TypeSuspensionImport& AValeur) {
  ModifierComposite(*this, FSuspensionImport, AValeur, cSuspensionImport, PartiesSuspensionImport);
}

void TParametresConfiguration::SetNumeroCourrier(Cardinal AValeur) {
  ModifierParametre(*this, FNumeroCourrier, AValeur, cNumeroCourrier,
                    [&] { return TCustomParametres{MakeCardinal(FNumeroCourrier)}; });
}

void TParametresConfiguration::SetGestionEntrepriseActive(bool AValeur) {
  ModifierParametre(*this, FGestionEntrepriseActive, AValeur, cGestionEntrepriseActive,
                    [&] { return TCustomParametres{MakeBoolean(FGestionEntrepriseActive)}; });
}

void TParametresConfiguration::SetGestionENTActive(bool AValeur) {
  ModifierParametre(*this, FGestionENTActive, AValeur, cGestionENTActive,
                    [&] { return TCustomParametres{MakeBoolean(FGestionENTActive)}; });
}

void TParametresConfiguration::SetGestionAppelsNonFaits(bool AValeur) {
  ModifierParametre(*this, FGestionAppelsNonFaits, AValeur, cGestionAppelsNonFaits,
                    [&] { return TCustomParametres{MakeBoolean(FGestionAppelsNonFaits)}; });
}

void TParametresConfiguration::SetGestionDemiPension(const TypeVlqParametresDemiPension& AValeur) {
  ModifierComposite(*this, FActivationGestionDemiPension, AValeur, cGestionDemiPension,
                    PartiesDemiPension);
}

void TParametresConfiguration::SetActivationGestionDemiPension(TypeGenreRepasEleve ARepas, bool AValeur) {
  if (static_cast<int>(ARepas) >= kNombreGenresRepasEleve) return;
  TypeVlqParametresDemiPension v = FActivationGestionDemiPension;
  v[static_cast<size_t>(ARepas)] = AValeur;
  SetGestionDemiPension(v);
}

void TParametresConfiguration::SetParametresServiceParDefaut(const TypeParametresServiceParDefaut& AValeur) {
  ModifierComposite(*this, FParametresServiceParDefaut, AValeur, cParametresServiceParDefaut,
                    PartiesServiceParDefaut);
}

void TParametresConfiguration::SetParametresDeconnexionAutomatique(
    const TypeParametresDeconnexionAutomatique& AValeur) {
  if (ModifierComposite(*this, FParametresDeconnexionAutomatique, AValeur, cParametresDeconnexionAutomatique,
                        PartiesDeconnexion))
    NotifierApresModification(*this, &FParametresDeconnexionAutomatique, u"DECONNEXION");
}

void TParametresConfiguration::SetVerrouillerCDTVises(bool AValeur) {
  ModifierParametre(*this, FVerrouillerCDTVises, AValeur, cVerrouillerCDTVises,
                    [&] { return TCustomParametres{MakeBoolean(FVerrouillerCDTVises)}; });
}

void TParametresConfiguration::TraiterCommandeModification(Integer AIdentifiantMethode,
                                                           TDictionnaireParametres& AParametres) {
  const TDictionnaireParametres& p = AParametres;
  switch (AIdentifiantMethode) {
    case cNomFichierDOS:
      return SetNomFichierDOS(p.GetBoolean(u""));
    case cCompresserFichierDeNotes:
      return SetCompresserFichierDeNotes(p.GetBoolean(u""));
    case cGestionFilieres:
      return SetGestionFilieres(p.GetBoolean(u""));
    case cSuspensionImport:
      return SetSuspensionImport(LireComposite(FSuspensionImport, p, PartiesSuspensionImport));
    case cNumeroCourrier:
      return SetNumeroCourrier(p.GetCardinal(u""));
    case cGestionEntrepriseActive:
      return SetGestionEntrepriseActive(p.GetBoolean(u""));
    case cGestionENTActive:
      return SetGestionENTActive(p.GetBoolean(u""));
    case cGestionAppelsNonFaits:
      return SetGestionAppelsNonFaits(p.GetBoolean(u""));
    case cGestionDemiPension:
      return SetGestionDemiPension(LireComposite(FActivationGestionDemiPension, p, PartiesDemiPension));
    case cParametresServiceParDefaut:
      return SetParametresServiceParDefaut(
          LireComposite(FParametresServiceParDefaut, p, PartiesServiceParDefaut));
    case cParametresDeconnexionAutomatique:
      return SetParametresDeconnexionAutomatique(
          LireComposite(FParametresDeconnexionAutomatique, p, PartiesDeconnexion));
    case cTailleMaxDocJointEtablissement:
      return SetTailleMaxDocJointEtablissement(p.GetInteger(u""));
    case cVerrouillerCDTVises:
      return SetVerrouillerCDTVises(p.GetBoolean(u""));
    default:
      return;
  }
}

}  // namespace model::params
