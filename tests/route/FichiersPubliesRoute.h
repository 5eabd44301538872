#pragma once
// What the route tests of attached files share: a stored file of the
// school made on the simulated server as another client would (its bytes
// under the server's root, its external-file row), the wait until the web
// server's cache holds its copy, and the GET of an address a page gave.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/CryptageInternet.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "platform/Texte.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

namespace tests::route {

// Inside ModifierCommeAutreClient: a new row of that server table, filled
// by ARemplir after its initialisation and new Ident; its number.
template <class TTable, class F>
core::Cardinal LigneServeur(TTable* ATable, F ARemplir) {
  typename TTable::TypeArticle r;
  ATable->InitialiserArticle(r);
  r.Ident = ATable->GetIdentValide();
  ARemplir(r);
  return ATable->CreerCS(r);
}

// Inside ModifierCommeAutreClient: the file AChemin of kind AGenre with
// those bytes, under the server's root; its row's number in the server's base.
inline core::Cardinal FichierServeur(tools::serveurbd::TServeurBaseDonneesSimule& AServeur, core::Cardinal AGenre,
                                     const core::String& AChemin, const std::string& AContenu) {
  const std::filesystem::path source = AServeur.RacineFichiersExternes(AGenre) / platform::U8(AChemin);
  std::filesystem::create_directories(source.parent_path());
  std::ofstream(source, std::ios::binary) << AContenu;
  return LigneServeur(AServeur.Base().XiFichierExterne(), [&](model::shared::TypeFichierExterne& f) {
    f.Genre = AGenre;
    f.CheminRelatif = AChemin;
    f.Taille = static_cast<core::Int64>(AContenu.size());
    f.Checksum = core::TCryptageInternet::HashageMd5AnsiString(AContenu);
  });
}

class TRouteFichiersPublies : public TRouteEnProcessus {
 protected:
  using TRouteEnProcessus::TRouteEnProcessus;

  core::Cardinal FichierServeur(core::Cardinal AGenre, const core::String& AChemin, const std::string& AContenu) {
    return route::FichierServeur(FBanc->Serveur(), AGenre, AChemin, AContenu);
  }
  // The web server's copy of the server's file of that Ident is in step.
  bool AttendreCopie(core::Cardinal AIdent) {
    using namespace std::chrono_literals;
    model::shared::TXiFichierExterne& web = *XiWeb()->XiFichierExterne();
    return FBanc->Pomper(
        [&] {
          const core::Cardinal n = web.IdentEnNumero(AIdent);
          return n != 0 && web.FichierSynchroneBase(n);
        },
        60s);
  }
  // A GET of an address as a page gives it (no leading "/"), from the client's thread.
  TReponseBrute Telecharger(const core::String& AUrl) {
    TReponseBrute r;
    EXPECT_TRUE(Client([&] { r = Get(FBanc->PortHttp(), "/" + platform::U8(AUrl)); }));
    return r;
  }
};

}  // namespace tests::route
