// The users-base fetch order on the wire: its answer carries the stored
// base's bytes as they were put in, its result too; run anywhere but on the
// server it answers an error and no bytes.
#include "serverlink/OrdresBaseUtilisateurs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Resultat.h"
#include "serverlink/CanalLien.h"
#include "serverlink/OrdreDeclencherException.h"

namespace serverlink::ordres_base_utilisateurs_test {
namespace {

using Ordre = std::unique_ptr<TCommandeRecupererBaseUtilisateurs, core::TLibereur>;

std::vector<uint8_t> Octets(const core::TMemoryStream& AFlux) { return AFlux.Donnees(); }

TEST(OrdresBaseUtilisateurs, TheAnswerCarriesTheStoredBaseAndItsResult) {
  const std::vector<uint8_t> base = {0x55, 0x01, 0, 0, 0xFF, 7, 0, 42};
  const struct {
    const char* Cas;
    std::vector<uint8_t> Octets;
    bool Erreur;
  } cas[] = {{"a base", base, false}, {"no bytes", {}, false}, {"refused", {}, true}};
  for (const auto& c : cas) {
    Ordre serveur(core::Creer<TCommandeRecupererBaseUtilisateurs>().release());
    serveur->FFlux.Write(c.Octets.data(), static_cast<core::Integer>(c.Octets.size()));
    if (c.Erreur)
      serveur->SetValeurParametreResultat(0, core::TRef<core::IResultat>(static_cast<core::IResultat*>(
                                                 core::CreerRef<core::TErreur>(core::String(u"refusée")).Get())));
    const std::string reponse = SerialiserOrdre(*serveur, false);
    Ordre client(core::Creer<TCommandeRecupererBaseUtilisateurs>().release());
    client->FFlux.Write("xyz", 3);
    const auto r = LireReponseOrdre(*client, reponse, {});
    EXPECT_EQ(Octets(client->FFlux), c.Octets) << c.Cas;
    EXPECT_EQ(client->FFlux.Position(), 0) << c.Cas;
    EXPECT_EQ(r && r->GetEstUneErreur(), c.Erreur) << c.Cas;
  }
}

TEST(OrdresBaseUtilisateurs, RunAnywhereButOnTheServerItAnswersAnErrorAndNoBytes) {
  Ordre ordre(core::Creer<TCommandeRecupererBaseUtilisateurs>().release());
  ordre->FFlux.Write("abc", 3);
  const auto r = ordre->TraiterOrdre();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(ordre->FFlux.GetSize(), 0);
}

}  // namespace
}  // namespace serverlink::ordres_base_utilisateurs_test
