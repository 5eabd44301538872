#pragma once
// What the route tests of attached files share: a stored file of the
// school made on the simulated server as another client would (its bytes
// under the server's root, its external-file row), a news item with a
// category picture and a school document made the same way, the wait until
// the web server's cache holds a copy, and the GET of an address a page gave.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/CryptageInternet.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationActualiteDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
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

// The Idents of a news item made by CreerActualiteIllustree: its
// category's, its own, and those of the files of the category's picture
// and of the attached document.
struct TActualiteIllustree {
  core::Cardinal Categorie = 0, Actualite = 0, Image = 0, Document = 0;
};
// Inside ModifierCommeAutreClient: a published category "Fêtes" with the
// picture "Fete.png" (AImage), and a news item of it published to the
// parents of the class of number ANumeroClasse from the day before AJour
// for a month, with the school document "Menu de la fête" ("Menu.txt",
// ADocument) attached.
inline TActualiteIllustree CreerActualiteIllustree(tools::serveurbd::TServeurBaseDonneesSimule& AServeur,
                                                   core::Cardinal ANumeroClasse, double AJour,
                                                   const std::string& AImage, const std::string& ADocument) {
  namespace sl = model::schoollife;
  using G = model::shared::TypeGenreInternetPublic;
  auto& s = AServeur.Base();
  TActualiteIllustree r;
  const core::Cardinal fImage = FichierServeur(AServeur, 6, u"Fete.png", AImage);
  const core::Cardinal fDocument = FichierServeur(AServeur, 7, u"Menu.txt", ADocument);
  r.Image = s.XiFichierExterne()->Get(fImage).Ident;
  r.Document = s.XiFichierExterne()->Get(fDocument).Ident;
  const core::Cardinal categorie = LigneServeur(s.XiInternetCategorie(), [&](sl::TypeInternetCategorie& c) {
    c.Nom = decltype(c.Nom)(core::String(u"Fêtes"));
    c.Publiee = true;
    c.NumeroFichierExterne = fImage;
  });
  r.Categorie = s.XiInternetCategorie()->Get(categorie).Ident;
  const core::Cardinal document = LigneServeur(s.XiDocJointEtablissement(), [&](sl::TypeDocJointEtablissement& d) {
    d.LienExterne.NatureDocument = model::shared::TypeNatureLienExterne::DJ_Fichier;
    d.LienExterne.LibellePublie = u"Menu de la fête";
    d.LienExterne.NumeroFichierExterne = fDocument;
  });
  const core::Cardinal actualite = LigneServeur(s.XiInternetInfosDiverses(), [&](sl::TypeInternetInfosDiverses& a) {
    a.NumeroCategorie = categorie;
    a.Titre = u"Fête de fin d'année";
    a.TexteQuestion = u"Venez nombreux.";
    a.InfoPubliee = true;
    a.DateDePublicationDebut = AJour - 1;
    a.DateDePublicationFin = AJour + 30;
    a.ListePublics = {G::InternetPublic_Parent};
  });
  r.Actualite = s.XiInternetInfosDiverses()->Get(actualite).Ident;
  LigneServeur(s.XiInternetRelationActualitePublic(), [&](sl::TypeInternetRelationActualitePublic& l) {
    l.NumeroInternetActualite = actualite;
    l.GenrePublic = G::InternetPublic_Classe;
    l.NumeroPublic = ANumeroClasse;
  });
  LigneServeur(s.XiInternetRelationActualiteDocJointEtablissement(),
               [&](sl::TypeInternetRelationActualiteDocJointEtablissement& l) {
                 l.NumeroDocJointEtablissement = document;
                 l.NumeroInternetActualite = actualite;
               });
  return r;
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
