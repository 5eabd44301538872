#pragma once
// The school of the bulletin and service-list tests: a trimester class
// "3A" (Petit its principal teacher) with Paul and Anne all year; subject
// services active over the three trimesters, sub-subject services under
// them, assignments with grades, the class's bulletin for the first
// trimester, and today set by a manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/Type_Note.h"
#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/EssaiTextes_test.h"
#include "web/pages/LiaisonsXml.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace web::pages::essai {

namespace ma = model::assessment;
namespace ms = model::shared;
using business::assessment::TypeGenreNotation;
using business::assessment::TypeNote;
using business::people::essai::D;
using business::people::essai::kDerniere;
using business::people::essai::kPremiere;
using business::people::essai::Ligne;
using core::Cardinal;
using core::String;
using web::protocol::TNoeudXml;

class TEcoleBulletins : public business::people::essai::TFixtureBase {
 protected:
  using P = ms::TypeGenrePeriodeNotation;
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(D(2027, 1, 10) + 0.5));
    Martin = Professeur(u"MARTIN");
    Durand = Professeur(u"DURAND");
    Petit = Professeur(u"PETIT");
    Classe_ = NouvelleClasse(u"3A", TypeGenreNotation::Trimestrielle);
    Paul = Eleve(u"DUPONT", u"Paul");
    Anne = Eleve(u"ARNAUD", u"Anne");
    for (const Cardinal e : {Paul, Anne}) Appartenance(Classe_, e, kPremiere, kDerniere);
    T1 = Std(P::pnTrimestre1);
    T2 = Std(P::pnTrimestre2);
    T3 = Std(P::pnTrimestre3);
    Bulletin = Ligne(Base->XiBulletin(), [](ma::TypeBulletin& b) {
      b.Nom = decltype(b.Nom)(u"B");
      b.AfficherMoyenneEleve = true;
    });
    RelationPeriode(Classe_, T1, Bulletin);
  }
  void TearDown() override {
    platform::InstallerHorloge(nullptr);
    business::assessment::TContextePeriodeNotation::Reinitialiser();
    TFixtureBase::TearDown();
  }

  Cardinal Std(P AGenre) { return Base->XiPeriodeNotation()->GetPeriodeStd(AGenre); }
  // A call on the test's base from that space and user.
  TContexteAppel Contexte(webserver::TypeGenreEspace AEspace, Cardinal AUtilisateur = 0) const {
    return ContexteEssai(*Base, AEspace, AUtilisateur);
  }
  Cardinal Professeur(const String& ANom) {
    return Ligne(Base->XiProfesseur(), [&](ms::TypeProfesseur& p) { p.Nom = decltype(p.Nom)(ANom); });
  }
  Cardinal NouvelleClasse(const String& ANom, TypeGenreNotation AGenre) {
    return Ligne(Base->XiClasse(), [&](ma::TypeClasse& c) {
      c.Nom = decltype(c.Nom)(ANom);
      c.GenreNotation = AGenre;
      c.NumeroProfPrincipal = Petit;
    });
  }
  Cardinal RelationPeriode(Cardinal AClasse, Cardinal APeriode, Cardinal ABulletin) {
    return Ligne(Base->XiRelationPeriodeNotationClasse(), [&](ma::TypeRelationPeriodeNotationClasse& r) {
      r.NumeroClasse = AClasse;
      r.NumeroPeriodeNotation = APeriode;
      r.NumeroBulletin = ABulletin;
      r.Coefficient = 256;
    });
  }
  template <class F>
  void ModifierBulletin(F AChange) {
    auto b = Base->XiBulletin()->Get(Bulletin);
    AChange(b);
    Base->XiBulletin()->ModifierArticle(Bulletin, b);
  }
  template <class F>
  void ModifierService(Cardinal AService, F AChange) {
    auto s = Base->XiService()->Get(AService);
    AChange(s);
    Base->XiService()->ModifierArticle(AService, s);
  }
  Cardinal Matiere(const String& ALibelle) {
    const Cardinal meta = Ligne(Base->XiMetaMatiere(), [&](ms::TypeMetaMatiere& m) {
      m.Libelle = decltype(m.Libelle)(ALibelle);
    });
    return Ligne(Base->XiMatiere(), [&](ms::TypeMatiere& m) {
      m.Libelle = ALibelle;
      m.NumeroMetaMatiere = meta;
    });
  }
  void Periodes(Cardinal AService, std::vector<Cardinal> APeriodes) {
    for (const Cardinal p : APeriodes)
      Ligne(Base->XiRelationPeriodeNotationService(), [&](ma::TypeRelationPeriodeNotationService& r) {
        r.NumeroService = AService;
        r.NumeroPeriodeNotation = p;
        r.PeriodeActive = true;
        r.CoefficientService = 256;
      });
  }
  // A visible subject service of the class, active over the periods given (the three trimesters by default).
  Cardinal Service(const String& AMatiere, Cardinal AProfesseur, Cardinal AClasse = 0,
                   std::vector<Cardinal> APeriodes = {}) {
    const Cardinal matiere = Matiere(AMatiere);
    const Cardinal service = Ligne(Base->XiService(), [&](ma::TypeService& r) {
      r.GenreService = ma::TypeGenreService::GS_Matiere;
      r.NumeroMatiere = matiere;
      r.NumeroClasse = AClasse ? AClasse : Classe_;
      r.NumeroProfesseur = AProfesseur;
      r.Visible = true;
      r.AfficherSousMatiere = true;
      r.AfficherMoyenneSousMatiere = true;
      r.IdentServicePere = r.Ident;
    });
    Periodes(service, APeriodes.empty() ? std::vector<Cardinal>{T1, T2, T3} : APeriodes);
    return service;
  }
  Cardinal SousService(Cardinal APere, const String& ALibelle, Cardinal AProfesseur) {
    const ma::TypeService pere = Base->XiService()->Get(APere);
    const Cardinal sm = Ligne(Base->XiSousMatiere(), [&](ma::TypeSousMatiere& s) {
      s.NumeroMatiereMere = pere.NumeroMatiere;
      s.Libelle = decltype(s.Libelle)(ALibelle);
    });
    const Cardinal service = Ligne(Base->XiService(), [&](ma::TypeService& r) {
      r.GenreService = ma::TypeGenreService::GS_SousMatiere;
      r.NumeroMatiere = sm;
      r.NumeroClasse = pere.NumeroClasse;
      r.NumeroGroupe = pere.NumeroGroupe;
      r.NumeroProfesseur = AProfesseur;
      r.Visible = true;
      r.IdentServicePere = pere.Ident;
    });
    Periodes(service, {T1, T2, T3});
    return service;
  }
  // An assignment of the service in the first trimester with the grades given.
  Cardinal Devoir(Cardinal AService, std::vector<std::pair<Cardinal, TypeNote>> ANotes, core::TDateTime ADate = 0,
                  core::TDateTime APublication = 0) {
    const core::TDateTime date = ADate ? ADate : D(2026, 10, 5);
    const Cardinal devoir = Ligne(Base->XiDevoir(), [&](ma::TypeDevoir& d) {
      d.NumeroService = AService;
      d.DateDevoir = date;
      d.DatePublication = APublication ? APublication : date;
      d.Coefficient = business::assessment::ConstruireNote(1, 0);
      d.Bareme = business::assessment::ConstruireNote(20, 0);
    });
    Ligne(Base->XiRelationDevoirService(), [&](ma::TypeRelationDevoirService& r) {
      r.NumeroDevoir = devoir;
      r.NumeroService = AService;
      r.NumeroPeriodeNotationPrincipale = T1;
    });
    for (const auto& n : ANotes)
      Ligne(Base->XiNoteDEleve(), [&](ma::TypeNoteDEleve& r) {
        r.NumeroDevoir = devoir;
        r.NumeroEleve = n.first;
        r.Note = n.second;
      });
    return devoir;
  }
  String Ident(Cardinal AIdent) const { return Texte(AIdent); }
  String IdentService(Cardinal AService) const { return Ident(Base->XiService()->NumeroEnIdent(AService)); }

  // The bindings read the served base; the fixture's set-up resets the process first.
  std::optional<TBaseServieEssai> Servie;
  platform::DocumentXml DocRequete, DocReponse;
  Cardinal Martin = 0, Durand = 0, Petit = 0, Classe_ = 0, Paul = 0, Anne = 0, T1 = 0, T2 = 0, T3 = 0, Bulletin = 0;
};

}  // namespace web::pages::essai
