#include "basefiles/NetControleBaseVlq.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "basefiles/EssaiBasefiles_test.h"
#include "formats/product/NetParametresVlq.h"
#include "model/params/ParametresQdr_Contact.h"
#include "model/params/ParametresVLQ_Brisquet.h"
#include "model/params/ParametresVLQ_Configuration.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "platform/GardeSortie.h"
#include "platform/Texte.h"

namespace basefiles {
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

TEST(ControlBlock, AnOlderLayoutFailsNamingItsLayoutAndVersionAndLeavesTheSetsAsTheyWere) {
  TBaseOuverte source(false);
  Modifier(*source.B->Xi);
  const std::vector<uint8_t> octets = source.Ecrire();
  for (const auto& [version, disposition] :
       {std::pair{TypeVersion(11, 5, 0, 0), std::string("de la version 11")},
        std::pair{TypeVersion(9, 0, 0, 6), std::string("ancienne")}}) {
    TBaseOuverte b(false);
    b.B->Net->DeclarerVersionLue(b.B->Net->GetProduitLu(), version);
    auto f = essai::Flux(octets);
    try {
      core::IgnorerResultat(b.Controle().LireParametres(f.get()), u"it raises");
      ADD_FAILURE() << "read";
    } catch (const objectdb::EExceptionLectureFichier& e) {
      const std::string m = platform::U8(e.Message());
      EXPECT_NE(m.find(disposition), std::string::npos) << m;
      EXPECT_NE(m.find(platform::U8(version.VersChaine(4))), std::string::npos) << m;
    }
    EXPECT_EQ(f->GetStream()->Position(), 0);
    TBaseOuverte neuve(false);
    EXPECT_EQ(b.B->Xi->ParametresContact()->IndicatifTelephonique(),
              neuve.B->Xi->ParametresContact()->IndicatifTelephonique());
    EXPECT_EQ(b.B->Xi->ParametresConfiguration()->NumeroCourrier(),
              neuve.B->Xi->ParametresConfiguration()->NumeroCourrier());
    EXPECT_FALSE(b.B->Net->EnConversion());
    EXPECT_FALSE(b.B->Net->AEtat(TypeEtatBase::ebEnChargement));
  }
}

}  // namespace
}  // namespace basefiles
