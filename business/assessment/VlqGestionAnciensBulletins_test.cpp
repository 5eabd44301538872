#include "business/assessment/VlqGestionAnciensBulletins.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/KxStream.h"
#include "core/Traduction.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_Ville.h"
#include "platform/ContexteProcessus.h"

namespace business::assessment::vlq_gestion_anciens_bulletins_test {
namespace {

using model::queries::essai::Ligne;
using T = TypeParametresListeBulletins;

const Byte* Octets() { return reinterpret_cast<const Byte*>(&TParametresBulletins::Parametres()); }
Cardinal Cardinal32(size_t AOffset) {
  Cardinal v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | Octets()[AOffset + static_cast<size_t>(i)];
  return v;
}
// The short string at AOffset: a 16-bit length, then UTF-16 units.
core::String Chaine(size_t AOffset) {
  const size_t n = Octets()[AOffset] | (Octets()[AOffset + 1] << 8);
  core::String r;
  for (size_t i = 0; i < n; ++i)
    r += static_cast<char16_t>(Octets()[AOffset + 2 + 2 * i] | (Octets()[AOffset + 3 + 2 * i] << 8));
  return r;
}

// A block as a user's parameters store it: its size, then its bytes.
core::TMemoryStream Flux(const std::vector<Byte>& AOctets, size_t ATaille) {
  core::TMemoryStream f;
  const uint32_t taille = static_cast<uint32_t>(sizeof(T));
  f.Write(&taille, 4);
  f.Write(AOctets.data(), static_cast<int64_t>(ATaille));
  f.SetPosition(0);
  return f;
}

class ParametresBulletins : public ::testing::Test {
 protected:
  void SetUp() override { platform::ReinitialiserContexteProcessus(); }
  void TearDown() override {
    if (Base) model::queries::TContexteBaseCourante::Retirer(*Base);
    platform::ReinitialiserContexteProcessus();
  }
  // A main establishment with its address and e-mail, registered as the
  // current base.
  void Etablissement(const core::String& ANom) {
    Base = model::queries::TBaseXiVlq::Creer(0);
    const Cardinal ville = Ligne(Base->XiVille(), [](model::shared::TypeVille& v) { v.Libelle = u"Lyon"; });
    const Cardinal coordonnees = Ligne(Base->XiCoordonnees(), [&](model::shared::TypeCoordonnees& c) {
      c.Adresse1 = u"1 rue Haute";
      c.CodePostal = u"69001";
      c.NumeroVille = ville;
      c.EMail = u"ecole@exemple.fr";
    });
    const Cardinal e = Ligne(Base->XiEtablissement(), [&](model::shared::TypeEtablissement& x) {
      x.Nom = ANom;
      x.NumeroCoordonnees = coordonnees;
    });
    Ligne(Base->XiEtablissementBase(), [&](model::shared::TypeEtablissementBase& b) { b.NumeroEtablissement = e; });
    model::queries::TContexteBaseCourante::Recenser(*Base);
    model::queries::TContexteBaseCourante::RangBaseCourante() = 0;
  }
  std::unique_ptr<model::queries::TBaseXiVlq> Base;
};

TEST_F(ParametresBulletins, TheDefaultsAtTheirOffsetsAndTheUnwrittenBytesKept) {
  std::memset(static_cast<void*>(&TParametresBulletins::Parametres()), 0xAB, sizeof(T));
  TParametresBulletins::InitParametresListeBulImp();
  for (size_t c = 0; c < 4; ++c) {
    EXPECT_EQ(Octets()[c], 1) << c;
    EXPECT_EQ(Octets()[4 + c], 0) << c;
    struct Cas {
      size_t Offset;
      Cardinal Valeur;
    };
    for (const Cas& v : {Cas{8, 0}, Cas{56, 0}, Cas{72, 20}, Cas{88, 12}, Cas{104, 6}, Cas{120, 6}})
      EXPECT_EQ(Cardinal32(v.Offset + 4 * c), v.Valeur) << v.Offset << " column " << c;
    EXPECT_EQ(Chaine(136 + 512 * c), u"");
    EXPECT_EQ(Chaine(2184 + 512 * c), u"");
    EXPECT_EQ(Chaine(4232 + 512 * c), u"Arial");
  }
  const std::vector<std::pair<size_t, Byte>> octets = {{6280, 1},  {6281, 1},  {6282, 0},  {6283, 0xAB}, {6285, 0xAB},
                                                       {6286, 1},  {6288, 1},  {6289, 0},  {6290, 0},    {6291, 0xAB},
                                                       {10392, 0}, {10393, 2}, {10394, 0}, {10907, 0},   {10908, 0},
                                                       {10909, 0xAB}, {10911, 0xAB}};
  for (const auto& [offset, valeur] : octets) EXPECT_EQ(Octets()[offset], valeur) << offset;
  EXPECT_EQ(Chaine(10395), u"");
  // No main establishment: the families' header is cleared, the companies'
  // one left as it was.
  EXPECT_EQ(Octets()[6292], 0);
  EXPECT_EQ(Octets()[6292 + 2049], 0);
  EXPECT_EQ(Octets()[8342], 0xAB);
}

TEST_F(ParametresBulletins, TheHeadersOfTheMainEstablishment) {
  Etablissement(u"Collège du Parc");
  const core::String debut = core::Traduire(u"EcnImpBulletinReleveCherMonsieur") + u"\r\n\r\n";
  const core::String fin = u"\r\nCollège du Parc - 1 rue Haute - 69001 - Lyon - ecole@exemple.fr";
  EXPECT_EQ(TParametresBulletins::EnteteEmail(false),
            debut + core::Traduire(u"EcnImpBulletinReleveEnteteEmail") + fin);
  EXPECT_EQ(TParametresBulletins::EnteteEmail(true),
            debut + core::Traduire(u"EcnImpBulletinReleveEMailEntreprise") + fin);
  TParametresBulletins::InitParametresListeBulImp();
  const T& p = TParametresBulletins::Parametres();
  EXPECT_EQ(core::String(p.EnteteEmailFamilles), TParametresBulletins::EnteteEmail(false));
  EXPECT_EQ(core::String(p.EnteteEmailEntreprises), TParametresBulletins::EnteteEmail(true));
}

TEST_F(ParametresBulletins, AHeaderLongerThanItsFieldIsCutBeforeItsNull) {
  Etablissement(core::String(1500, u'x'));
  auto& p = TParametresBulletins::Parametres();
  p.Octet1 = 0x5A;  // just past the companies' field, not a default
  TParametresBulletins::InitParametresListeBulImp();
  const core::String attendu = TParametresBulletins::EnteteEmail(false).substr(0, 1024);
  EXPECT_EQ(core::String(p.EnteteEmailFamilles, 1024), attendu);
  EXPECT_EQ(p.EnteteEmailFamilles[1024], u'\0');
  EXPECT_EQ(p.EnteteEmailEntreprises[1024], u'\0');
  EXPECT_EQ(core::String(p.EnteteEmailEntreprises, 1024), TParametresBulletins::EnteteEmail(true).substr(0, 1024));
  EXPECT_EQ(p.Octet1, 0) << "the default, not a header's unit";
  EXPECT_EQ(p.Octet2, 2);
}

TEST_F(ParametresBulletins, AStoredBlockReadWholeOrNotAtAll) {
  std::vector<Byte> octets(sizeof(T), 0);
  octets[72] = 7;    // the fifth array: not all zero
  octets[10909] = 9;  // a reserved byte, read as stored
  // The whole block, both ways.
  for (const bool utilisateur : {true, false}) {
    SCOPED_TRACE(utilisateur ? "user" : "printing");
    TParametresBulletins::Reinitialiser();
    auto f = Flux(octets, sizeof(T));
    EXPECT_TRUE(utilisateur ? TParametresBulletins::LireParametreUtilisateurListeBul(f)
                            : TParametresBulletins::LireParametresIMPListeBul(f));
    EXPECT_EQ(std::memcmp(Octets(), octets.data(), sizeof(T)), 0);
  }
  // A short stream: false; the printing read leaves the block as it was,
  // the user read leaves the defaults.
  TParametresBulletins::InitParametresListeBulImp();
  std::vector<Byte> defauts(Octets(), Octets() + sizeof(T));
  TParametresBulletins::Parametres().Octet1 = 0x33;
  auto court = Flux(octets, sizeof(T) - 1);
  EXPECT_FALSE(TParametresBulletins::LireParametresIMPListeBul(court));
  EXPECT_EQ(TParametresBulletins::Parametres().Octet1, 0x33);
  EXPECT_EQ(Cardinal32(72), 20u);
  auto court2 = Flux(octets, 100);
  EXPECT_FALSE(TParametresBulletins::LireParametreUtilisateurListeBul(court2));
  EXPECT_EQ(std::memcmp(Octets(), defauts.data(), sizeof(T)), 0);
  // The four defaulted arrays all 0: the user read puts the defaults back.
  octets[72] = 0;
  auto nuls = Flux(octets, sizeof(T));
  EXPECT_TRUE(TParametresBulletins::LireParametreUtilisateurListeBul(nuls));
  EXPECT_EQ(Cardinal32(72), 20u);
  EXPECT_EQ(Chaine(4232), u"Arial");
  EXPECT_EQ(Octets()[10909], 9) << "the defaults leave the reserved bytes as read";
}

}  // namespace
}  // namespace business::assessment::vlq_gestion_anciens_bulletins_test
