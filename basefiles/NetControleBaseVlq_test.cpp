#include "basefiles/NetControleBaseVlq.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "basefiles/EssaiBasefiles_test.h"
#include "basefiles/NetControleBaseVlqAnciens.h"
#include "formats/product/NetParametresVlq.h"
#include "model/params/ParametresQdr_Contact.h"
#include "model/params/ParametresVLQ_Brisquet.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresSelonPays.h"
#include "model/params/ParametresVLQ_Absence.h"
#include "model/params/ParametresVLQ_Brevet.h"
#include "model/params/ParametresVLQ_Configuration.h"
#include "model/params/ParametresVLQ_Impression.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "platform/GardeSortie.h"
#include "platform/Texte.h"

namespace basefiles::net_controle_base_vlq_test {
namespace {

using core::TypeVersion;
using objectdb::TypeEtatBase;
namespace fe = essai::fe;

struct TBaseOuverte {
  std::unique_ptr<essai::TBaseEssai<TNetBaseClientServeurVLQ>> B;
  explicit TBaseOuverte(bool ABrisquet) : B(essai::BaseClientServeur(0, ABrisquet)) {
    EXPECT_FALSE(B->Net->CreerBaseMemoire(true));
  }
  objectdb::TNetControleBase& Controle() const { return *B->Net->ControleBase(); }
  std::vector<uint8_t> Ecrire() const {
    auto f = fe::Formateur();
    EXPECT_FALSE(Controle().EcrireParametres(f.get()));
    return fe::Octets(*f);
  }
  // Reads AOctets as data of AVersion; answers how many bytes were read.
  int64_t Lire(const std::vector<uint8_t>& AOctets, const TypeVersion& AVersion) const {
    B->Net->DeclarerVersionLue(B->Net->GetProduitLu(), AVersion);
    auto f = essai::Flux(AOctets);
    const platform::GardeSortie version(
        [&] { B->Net->DeclarerVersionLue(B->Net->GetProduitLu(), formats::product::VersionBaseVlq()); });
    EXPECT_FALSE(Controle().LireParametres(f.get()));
    return f->GetStream()->Position();
  }
};

void Modifier(model::queries::TBaseXiVlq& X) {
  X.ParametresContact()->SetIndicatifTelephonique(u"+262");
  X.ParametresConfiguration()->SetNumeroCourrier(31);
  X.ParametresPropriete()->SetNomBaseVelmare(u"Lycée Victor Hugo");
  X.ParametresBrisquet()->SetBaseModifieeParProf(true);
}


TEST(ControlBlock, IsTheProductsControlItemWithItsSuffixAndNoSavingOfModifications) {
  TBaseOuverte b(false);
  auto* controle = dynamic_cast<TVlqNetControleBaseAvecParametres*>(&b.Controle());
  ASSERT_NE(controle, nullptr);
  EXPECT_EQ(controle->GetSuffixe(), u".vlq");
  EXPECT_FALSE(controle->GetSauverModifications());
  EXPECT_TRUE(controle->PorteParametres());
}

TEST(ControlBlock, WritesTheFourteenSetsInTheirOrderThenTheTeacherEditionsAndReadsThemBack) {
  for (const bool brisquet : {false, true}) {
    SCOPED_TRACE(brisquet ? "teacher edition" : "school");
    TBaseOuverte source(brisquet);
    Modifier(*source.B->Xi);
    const std::vector<uint8_t> octets = source.Ecrire();
    // Each block begins with its name: the names come in this order, each once.
    size_t precedente = 0;
    const std::vector<String> noms = formats::product::BlocsControleVlq(brisquet);
    ASSERT_EQ(noms.size(), brisquet ? 15u : 14u);
    for (const String& n : noms) {
      const std::vector<uint8_t> motif = fe::ChaineStockee(platform::U8(n));
      const auto it = std::search(octets.begin() + static_cast<std::ptrdiff_t>(precedente), octets.end(),
                                  motif.begin(), motif.end());
      ASSERT_NE(it, octets.end()) << platform::U8(n);
      precedente = static_cast<size_t>(it - octets.begin());
    }
    EXPECT_EQ(fe::ChaineStockee("GRL"), std::vector<uint8_t>(octets.begin(), octets.begin() + 7));

    TBaseOuverte lue(brisquet);
    EXPECT_EQ(lue.Lire(octets, TypeVersion(12, 0, 0, 3)), static_cast<int64_t>(octets.size()));
    EXPECT_EQ(lue.B->Xi->ParametresContact()->IndicatifTelephonique(), u"+262");
    EXPECT_EQ(lue.B->Xi->ParametresConfiguration()->NumeroCourrier(), 31u);
    EXPECT_EQ(lue.B->Xi->ParametresPropriete()->NomBaseVelmare(), u"Lycée Victor Hugo");
    EXPECT_EQ(lue.B->Xi->ParametresBrisquet()->GetBaseModifieeParProf(), brisquet);
    EXPECT_EQ(lue.Ecrire(), octets);
  }
}

TEST(ControlBlock, LeavesTheLoadingStateAsItFoundIt) {
  TBaseOuverte b(false);
  const std::vector<uint8_t> octets = b.Ecrire();
  for (const bool avant : {false, true}) {
    if (avant) b.B->Net->ActiverEtatBase(TypeEtatBase::ebEnChargement);
    b.Lire(octets, TypeVersion(12, 0, 0, 17));
    EXPECT_EQ(b.B->Net->AEtat(TypeEtatBase::ebEnChargement), avant);
  }
  b.B->Net->DesactiverEtatBase(TypeEtatBase::ebEnChargement);
}

TEST(ControlBlock, ALaterReleaseIsRefusedAsLaterUnlessTheBaseIsATeacherEditionOne) {
  struct TCas {
    TypeVersion Version;
    bool Brisquet, Lisible;
  };
  for (const TCas& c : {TCas{TypeVersion(12, 0, 0, 3), false, true}, TCas{TypeVersion(12, 0, 0, 99), false, true},
                        TCas{TypeVersion(12, 0, 1, 0), false, false}, TCas{TypeVersion(12, 0, 1, 0), true, true},
                        TCas{TypeVersion(12, 1, 0, 0), true, false}, TCas{TypeVersion(13, 0, 0, 0), true, false}}) {
    SCOPED_TRACE(platform::U8(c.Version.VersChaine(4)) + (c.Brisquet ? " teacher edition" : " school"));
    EXPECT_EQ(VersionParametresLisible(c.Version, c.Brisquet), c.Lisible);
    TBaseOuverte b(c.Brisquet);
    const std::vector<uint8_t> octets = b.Ecrire();
    if (c.Lisible) {
      EXPECT_EQ(b.Lire(octets, c.Version), static_cast<int64_t>(octets.size()));
      continue;
    }
    b.B->Net->DeclarerVersionLue(b.B->Net->GetProduitLu(), c.Version);
    auto f = essai::Flux(octets);
    try {
      core::IgnorerResultat(b.Controle().LireParametres(f.get()), u"it raises");
      ADD_FAILURE() << "read";
    } catch (const objectdb::EExceptionAbandonLecture& e) {
      EXPECT_EQ(e.FCause, objectdb::TypeCauseAbandonLecture::VersionUlterieure);
    }
    EXPECT_EQ(f->GetStream()->Position(), 0);
    EXPECT_FALSE(b.B->Net->AEtat(TypeEtatBase::ebEnChargement));
  }
}

// The oldest layout as far as it is described: the 64-byte block, 4 unused
// bytes from 9.0.0.0, the name (41 bytes), 16 bytes of dates, four dates,
// the period end dates (48 raw bytes), the half-days (14 raw bytes), 256
// unused bytes; then what the school information would be.
std::vector<uint8_t> AncienneDisposition(const TypeVersion& AVersion) {
  std::vector<uint8_t> o(64, 0);
  o[8] = 3;    // owner teacher
  o[40] = 1;   // first day of the week
  if (!AVersion.InferieurA(TypeVersion(9))) o.insert(o.end(), 4, 0);
  const std::string nom = "Ancien lycee";
  o.push_back(static_cast<uint8_t>(nom.size()));
  o.insert(o.end(), nom.begin(), nom.end());
  o.insert(o.end(), 40 - nom.size(), 0);
  o.insert(o.end(), 16, 0);
  const auto reel = [&](double d) {
    uint8_t b[8];
    std::memcpy(b, &d, 8);
    o.insert(o.end(), b, b + 8);
  };
  for (double d : {40422.0, 40724.0, 40430.0, 40720.0}) reel(d);
  for (int p = 0; p < 6; ++p) reel(40500 + p);
  o.insert(o.end(), 14, 1);
  o.insert(o.end(), 256, 0);
  o.insert(o.end(), 200, 0x5A);
  return o;
}

TEST(ControlBlock, AnOlderLayoutStopsAtItsFirstUndescribedReaderNamingItAndTheVersionAndAppliesNothing) {
  TBaseOuverte source(false);
  Modifier(*source.B->Xi);
  struct Cas {
    TypeVersion Version;
    std::vector<uint8_t> Octets;
    std::string Lecteur;
    int64_t Position;  // where the reading stopped
  };
  const std::vector<Cas> cas = {
      {TypeVersion(11, 5, 0, 0), source.Ecrire(), "TNetParametresConfiguration (version 11)", 0},
      {TypeVersion(11, 0, 0, 0), source.Ecrire(), "TNetParametresConfiguration (version 11)", 0},
      {TypeVersion(10, 0, 5, 3), AncienneDisposition(TypeVersion(10, 0, 5, 3)), "LireInfosEtablissementAvant11_0_0",
       64 + 4 + 41 + 16 + 32 + 48 + 14 + 256},
      {TypeVersion(8, 5, 0, 0), AncienneDisposition(TypeVersion(8, 5)), "LireInfosEtablissementAvant11_0_0",
       64 + 41 + 16 + 32 + 48 + 14 + 256},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.Version.VersChaine(4)));
    TBaseOuverte b(false);
    TBaseOuverte neuve(false);
    b.B->Net->DeclarerVersionLue(b.B->Net->GetProduitLu(), c.Version);
    auto f = essai::Flux(c.Octets);
    try {
      core::IgnorerResultat(b.Controle().LireParametres(f.get()), u"it raises");
      ADD_FAILURE() << "read";
    } catch (const objectdb::EExceptionLectureFichier& e) {
      EXPECT_EQ(platform::U8(e.Message()), "Paramètres de base de la version " + platform::U8(c.Version.VersChaine(4)) +
                                               " : lecture " + c.Lecteur + " non prise en charge");
    }
    EXPECT_EQ(f->GetStream()->Position(), c.Position);
    const auto& x = *b.B->Xi;
    const auto& n = *neuve.B->Xi;
    EXPECT_EQ(x.ParametresContact()->IndicatifTelephonique(), n.ParametresContact()->IndicatifTelephonique());
    EXPECT_EQ(x.ParametresConfiguration()->NumeroCourrier(), n.ParametresConfiguration()->NumeroCourrier());
    EXPECT_EQ(x.ParametresPropriete()->NomBaseVelmare(), n.ParametresPropriete()->NomBaseVelmare());
    EXPECT_EQ(x.ParametresPropriete()->ProfesseurProprietaire(), n.ParametresPropriete()->ProfesseurProprietaire());
    EXPECT_EQ(x.ParametresAnnee()->PremiereDate(), n.ParametresAnnee()->PremiereDate());
    EXPECT_EQ(x.ParametresGrille()->PremierJourSemaine(), n.ParametresGrille()->PremierJourSemaine());
    EXPECT_FALSE(b.B->Net->AEtat(TypeEtatBase::ebEnChargement));
  }
}

TEST(ControlBlock, AnOldLayoutCutShortStopsWithTheReadingErrorBeforeItsEnd) {
  const auto octets = AncienneDisposition(TypeVersion(10));
  for (size_t n : {size_t{0}, size_t{10}, size_t{63}, size_t{64}, size_t{100}, size_t{200}, size_t{300}}) {
    TBaseOuverte b(false);
    b.B->Net->DeclarerVersionLue(b.B->Net->GetProduitLu(), TypeVersion(10));
    auto f = essai::Flux(std::vector<uint8_t>(octets.begin(), octets.begin() + static_cast<long>(n)));
    EXPECT_ANY_THROW(core::IgnorerResultat(b.Controle().LireParametres(f.get()), u"it raises")) << n;
    EXPECT_LE(f->GetStream()->Position(), static_cast<int64_t>(n));
  }
}

TEST(ControlBlock, TheOldLayoutsFirstItemsAndTrailingBlockDecodeByTheirTables) {
  std::array<core::Byte, 64> bloc{};
  const auto mot = [&](size_t o, core::Word w) {
    bloc[o] = static_cast<core::Byte>(w);
    bloc[o + 1] = static_cast<core::Byte>(w >> 8);
  };
  mot(8, 7);
  mot(10, 513);
  bloc[12] = 2;
  mot(40, 1);
  mot(60, 0);
  bloc[22] = 0;
  const TBloc64Ancien b64 = DecoderBloc64Ancien(bloc);
  EXPECT_EQ(b64.ProfesseurProprietaire, 7);
  EXPECT_EQ(b64.IdentificateurBase, 513);
  EXPECT_EQ(b64.GenreHyperNoteParDefaut, 2);
  EXPECT_EQ(b64.PremierJourSemaine, 1);
  EXPECT_EQ(b64.GenreNotationEtatCalcul, 2);  // 0 reads as 2
  EXPECT_FALSE(b64.BaseConsultableAvant11);

  // The trailing block: every word set.
  std::array<core::Byte, 64> fin{};
  for (size_t o = 0; o <= 22; o += 2) fin[o] = 1;
  fin[6] = 42;                       // letter number
  fin[10] = 250;                     // page-count threshold
  fin[12] = 50;                      // sequence of 50 minutes
  const auto dureeParDefaut = [] {
    model::params::TypeParametresGrilleNouvelleBase p;
    model::params::InitialiserParametresGrilleNouvelleBase(p);
    return p.DureeSequence;
  }();
  struct Cas {
    TypeVersion Version;
    bool Alarme;
    core::Cardinal Seuil;
    std::optional<core::TypeDuree> Duree;
    std::optional<core::Cardinal> Courrier;
    bool AncienneAbsence;  // below 10.0.0.0: the words at 16 to 22 are not used
  };
  const std::vector<Cas> cas = {
      {TypeVersion(9, 0, 0, 4), false, 100, dureeParDefaut, 42, true},
      {TypeVersion(9, 0, 0, 6), true, 250, dureeParDefaut, 42, true},
      {TypeVersion(9, 0, 0, 7), true, 250, core::TypeDuree::DepuisFraction(50, 1440), 42, true},
      {TypeVersion(8, 5), false, 100, dureeParDefaut, std::nullopt, true},
      {TypeVersion(10, 0, 0, 0), true, 250, core::TypeDuree::DepuisFraction(50, 1440), 42, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.Version.VersChaine(4)));
    const TBlocFinalAncien r = DecoderBlocFinalAncien(fin, c.Version);
    EXPECT_EQ(r.ImpressionAlarmeSurNombrePages, c.Alarme);
    EXPECT_EQ(r.ImpressionSeuilAlarmeSurNombrePages, c.Seuil);
    ASSERT_EQ(r.DureeSequence.has_value(), c.Duree.has_value());
    if (c.Duree) EXPECT_EQ(r.DureeSequence->FValeur, c.Duree->FValeur);
    EXPECT_EQ(r.NumeroCourrier, c.Courrier);
    EXPECT_TRUE(r.GestionEntrepriseActive);
    EXPECT_EQ(r.PriseEnCompteCoursCalculDansDJ, !c.AncienneAbsence);
    EXPECT_TRUE(r.DemiPensionMidi);
    EXPECT_EQ(r.DemiPensionSoir, !c.AncienneAbsence);
    EXPECT_EQ(r.SaisieAbsOuverteAutorisee, !c.AncienneAbsence);
    EXPECT_FALSE(r.MasquerMatiereHistoireDesArts);
  }
  // Words at zero: the old defaults by version.
  const std::array<core::Byte, 64> zeros{};
  EXPECT_TRUE(DecoderBlocFinalAncien(zeros, TypeVersion(9, 9)).GestionEntrepriseActive);
  EXPECT_FALSE(DecoderBlocFinalAncien(zeros, TypeVersion(10)).GestionEntrepriseActive);
  EXPECT_TRUE(DecoderBlocFinalAncien(zeros, TypeVersion(8, 0, 0, 9)).GestionAppelsNonFaits);
  EXPECT_FALSE(DecoderBlocFinalAncien(zeros, TypeVersion(8, 0, 1, 0)).GestionAppelsNonFaits);
  EXPECT_FALSE(DecoderBlocFinalAncien(fin, TypeVersion(9, 0, 0, 7)).AutorisationProfASupprimerAbsenceVS);
  EXPECT_TRUE(DecoderBlocFinalAncien(fin, TypeVersion(9, 0, 0, 8)).AutorisationProfASupprimerAbsenceVS);
  EXPECT_FALSE(DecoderBlocFinalAncien(fin, TypeVersion(11)).DureeSequence.has_value());

  // Applied, the sets take the decoded values.
  TBaseOuverte b(false);
  auto& x = *b.B->Xi;
  x.ParametresBrevet()->SetMasquerMatiereHistoireDesArts(true);
  x.ParametresGrille()->SetDureeSequence(core::TypeDuree::DepuisFraction(60, 1440));
  AppliquerBlocFinalAncien(DecoderBlocFinalAncien(fin, TypeVersion(9, 0, 0, 6)), x);
  EXPECT_EQ(x.ParametresGrille()->DureeSequence().FValeur, dureeParDefaut.FValeur);
  EXPECT_TRUE(x.ParametresImpression()->ImpressionAlarmeSurNombrePages());
  EXPECT_EQ(x.ParametresImpression()->ImpressionSeuilAlarmeSurNombrePages(), 250u);
  EXPECT_EQ(x.ParametresConfiguration()->NumeroCourrier(), 42u);
  EXPECT_FALSE(x.ParametresAbsence()->PriseEnCompteCoursCalculDansDJ());
  EXPECT_TRUE(x.ParametresConfiguration()->GetActivationGestionDemiPension(model::params::TypeGenreRepasEleve::RepasMidi));
  EXPECT_FALSE(x.ParametresConfiguration()->GetActivationGestionDemiPension(model::params::TypeGenreRepasEleve::RepasSoir));
  EXPECT_FALSE(x.ParametresBrevet()->MasquerMatiereHistoireDesArts());
}

}  // namespace
}  // namespace basefiles::net_controle_base_vlq_test
