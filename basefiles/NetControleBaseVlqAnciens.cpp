#include "basefiles/NetControleBaseVlqAnciens.h"

#include <cstring>
#include <string_view>

#include "core/ChaineCourte.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresSelonPays.h"
#include "model/params/ParametresVLQ_Absence.h"
#include "model/params/ParametresVLQ_Brevet.h"
#include "model/params/ParametresVLQ_Configuration.h"
#include "model/params/ParametresVLQ_Impression.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/NetFormatter.h"
#include "objectdb/OrdresReseau.h"

namespace basefiles {

using core::TypeVersion;
namespace mp = model::params;

namespace {
Word MotA(const std::array<Byte, 64>& B, size_t AOffset) {
  Word w = 0;
  std::memcpy(&w, B.data() + AOffset, 2);
  return w;
}
bool DrapeauA(const std::array<Byte, 64>& B, size_t AOffset) { return MotA(B, AOffset) != 0; }

void LireOctets(core::IFormatter* F, void* ADestination, core::Integer ATaille) {
  objectdb::VerifierLu(F->ReadBuffer(ADestination, ATaille));
}
double LireReel(core::IFormatter* F) {
  double d = 0;
  objectdb::VerifierLu(F->ReadDouble(d));
  return d;
}
}  // namespace

TBloc64Ancien DecoderBloc64Ancien(const std::array<Byte, 64>& B) {
  TBloc64Ancien r;
  r.ProfesseurProprietaire = MotA(B, 8);
  r.IdentificateurBase = MotA(B, 10);
  r.GenreHyperNoteParDefaut = B[12];
  r.EcartHyperNoteHaut = MotA(B, 14);
  r.EcartHyperNoteBas = MotA(B, 16);
  r.NomFichierDOS = MotA(B, 20);
  r.GenreNotationEtatCalcul = B[22] == 0 ? 2 : B[22];
  r.OptionExportMMNonCalculees = B[24];
  r.CompresserFichierDeNotes = MotA(B, 28);
  r.AfficherMoyenneGenerale = MotA(B, 30);
  r.ImprimerMoyenneGenerale = MotA(B, 32);
  r.DemiJourneeBruteBulletin = MotA(B, 34);
  r.NombreEnregistrements = MotA(B, 36);
  r.GrilleImposeeparVAD = MotA(B, 38);
  r.PremierJourSemaine = MotA(B, 40);
  r.ReglementAbsenceAuto = MotA(B, 44);
  r.ResultatAfficherRegroupement = MotA(B, 46);
  r.ArrondiGeneral = B[48];
  r.NotationParDefaut = B[50];
  r.GestionFilieres = MotA(B, 54);
  r.BaseConsultableAvant11 = MotA(B, 60) > 0;
  return r;
}

void LecteurAncienNonDecrit(const String& ALecteur, const TypeVersion& AVersion) {
  throw objectdb::EExceptionLectureFichier(core::FormaterMessage(
      u"Paramètres de base de la version %s : lecture %s non prise en charge", {AVersion.VersChaine(4), ALecteur}));
}

void LireParametresAncienneDisposition(core::IFormatter* F, const TypeVersion& V, TImageParametresAnciens& AImage) {
  // 1 to 4: not there when the stream holds fewer than 64 bytes.
  if (F->GetStream()->Restant() >= 64) {
    std::array<Byte, 64> bloc{};
    LireOctets(F, bloc.data(), 64);
    AImage.Bloc64 = DecoderBloc64Ancien(bloc);
    if (!V.InferieurA(TypeVersion(9))) {
      Byte inutilise[4];
      LireOctets(F, inutilise, 4);
    }
    char nom[41];
    LireOctets(F, nom, 41);
    AImage.NomBaseVelmare = core::ShortStringVersChaine(std::string_view(nom, 41));
    LireOctets(F, AImage.DatesConfiguration.data(), 16);
  }
  AImage.PremiereDate = LireReel(F);
  AImage.DerniereDate = LireReel(F);
  AImage.DateNotationDebut = LireReel(F);
  AImage.DateNotationFin = LireReel(F);
  AImage.DatesFinPeriodes = formats::shared::LireDatesFinPeriodeJQAvant12(F, V);
  AImage.DemiJourneesEtablissement = formats::shared::LireDemiJourneesEtablissementJQAvant12(F, V);
  Byte inutilise[256];
  LireOctets(F, inutilise, 256);
  LecteurAncienNonDecrit(u"LireInfosEtablissementAvant11_0_0", V);
}

void LireParametresDispositionVersion11(const TypeVersion& AVersion) {
  LecteurAncienNonDecrit(u"TNetParametresConfiguration (version 11)", AVersion);
}

TBlocFinalAncien DecoderBlocFinalAncien(const std::array<Byte, 64>& B, const TypeVersion& V) {
  TBlocFinalAncien r;
  const auto avant = [&](Cardinal a, Cardinal b, Cardinal c, Cardinal d) { return V.InferieurA(TypeVersion(a, b, c, d)); };
  r.GestionEntrepriseActive = avant(10, 0, 0, 0) || DrapeauA(B, 0);
  r.GestionENTActive = DrapeauA(B, 2);
  r.GestionAppelsNonFaits = avant(8, 0, 1, 0) || DrapeauA(B, 4);
  if (!avant(9, 0, 0, 0)) r.NumeroCourrier = MotA(B, 6);
  const bool avant905 = avant(9, 0, 0, 5);
  r.ImpressionAlarmeSurNombrePages = !avant905 && DrapeauA(B, 8);
  r.ImpressionSeuilAlarmeSurNombrePages = avant905 ? 100 : MotA(B, 10);
  if (avant(9, 0, 0, 7)) {
    mp::TypeParametresGrilleNouvelleBase defaut;
    mp::InitialiserParametresGrilleNouvelleBase(defaut);
    r.DureeSequence = defaut.DureeSequence;
  } else if (avant(11, 0, 0, 0)) {
    r.DureeSequence = core::TypeDuree::DepuisFraction(MotA(B, 12), 1440);
  }
  r.AutorisationProfASupprimerAbsenceVS = !avant(9, 0, 0, 8) && DrapeauA(B, 14);
  if (avant(10, 0, 0, 0)) {
    r.PriseEnCompteCoursCalculDansDJ = false;
    r.DemiPensionMidi = true;
    r.DemiPensionSoir = false;
    r.SaisieAbsOuverteAutorisee = false;
  } else {
    r.PriseEnCompteCoursCalculDansDJ = DrapeauA(B, 16);
    r.DemiPensionMidi = DrapeauA(B, 18);
    r.DemiPensionSoir = DrapeauA(B, 20);
    r.SaisieAbsOuverteAutorisee = DrapeauA(B, 22);
  }
  r.MasquerMatiereHistoireDesArts = false;
  return r;
}

void AppliquerBlocFinalAncien(const TBlocFinalAncien& R, model::queries::TBaseXiVlq& ABase) {
  mp::TParametresConfiguration& c = *ABase.ParametresConfiguration();
  c.SetGestionEntrepriseActive(R.GestionEntrepriseActive);
  c.SetGestionENTActive(R.GestionENTActive);
  c.SetGestionAppelsNonFaits(R.GestionAppelsNonFaits);
  if (R.NumeroCourrier) c.SetNumeroCourrier(*R.NumeroCourrier);
  c.SetActivationGestionDemiPension(mp::TypeGenreRepasEleve::RepasMidi, R.DemiPensionMidi);
  c.SetActivationGestionDemiPension(mp::TypeGenreRepasEleve::RepasSoir, R.DemiPensionSoir);
  mp::TParametresImpression& i = *ABase.ParametresImpression();
  i.SetImpressionAlarmeSurNombrePages(R.ImpressionAlarmeSurNombrePages);
  i.SetImpressionSeuilAlarmeSurNombrePages(R.ImpressionSeuilAlarmeSurNombrePages);
  if (R.DureeSequence) ABase.ParametresGrille()->SetDureeSequence(*R.DureeSequence);
  mp::TParametresAbsence& a = *ABase.ParametresAbsence();
  a.SetAutorisationProfASupprimerAbsenceVS(R.AutorisationProfASupprimerAbsenceVS);
  a.SetPriseEnCompteCoursCalculDansDJ(R.PriseEnCompteCoursCalculDansDJ);
  a.SetSaisieAbsOuverteAutorisee(R.SaisieAbsOuverteAutorisee);
  ABase.ParametresBrevet()->SetMasquerMatiereHistoireDesArts(R.MasquerMatiereHistoireDesArts);
}

}  // namespace basefiles
