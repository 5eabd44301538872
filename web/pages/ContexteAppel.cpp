#include "web/pages/ContexteAppel.h"

#include <stdexcept>
#include <utility>

#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/VlqPeriodeNotation.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/BaseXiVlq.h"
#include "platform/ContexteProcessus.h"

namespace web::pages {

using business::assessment::TContextePeriodeNotation;
using core::Cardinal;
using webserver::TypeGenreEspace;

namespace {

TypeSourceBaseServie& Source() {
  static platform::EtatProcessus<TypeSourceBaseServie> s("web.pages.SourceBaseServie");
  return *s;
}

}  // namespace

bool EstEspaceProfesseur(TypeGenreEspace AEspace) {
  return protocol::EspaceDeBureau(AEspace) == TypeGenreEspace::Espace_Professeur;
}

TContexteAppel TContexteAppel::PourProfesseur(Cardinal AProfesseur) const {
  TContexteAppel c = *this;
  c.Professeur = AProfesseur;
  return c;
}

TContexteAppel TContexteAppel::PourPeriode(Cardinal APeriode, business::assessment::TypeChoixNotation AChoix) const {
  TContexteAppel c = *this;
  c.Periode.NumeroPeriodeNotationCourante = APeriode;
  c.Periode.ChoixNotationCourant = AChoix;
  const model::params::TParametresAnnee& annee = *Base.ParametresAnnee();
  c.Periode.PeriodeNotationCalculCourante =
      business::people::PeriodeCalculDeChoix(AChoix, APeriode, annee.DateNotationDebut(), annee.DateNotationFin());
  return c;
}

TPorteeContexte::TPorteeContexte(const TContexteAppel& AContexte)
    : FProfesseur(business::assessment::GetNumeroProfesseurCourant()), FPeriode(TContextePeriodeNotation::Courant()) {
  business::assessment::ChangerProfesseurCourant(AContexte.Professeur);
  TContextePeriodeNotation::Courant() = AContexte.Periode;
}

TPorteeContexte::~TPorteeContexte() {
  TContextePeriodeNotation::Courant() = FPeriode;
  business::assessment::ChangerProfesseurCourant(FProfesseur);
}

void InstallerSourceBaseServie(TypeSourceBaseServie ASource) { Source() = std::move(ASource); }

model::queries::TBaseXiVlq& BaseServie() {
  if (!Source()) throw std::logic_error("no base is served to the pages");
  return Source()();
}

TContexteAppel ContexteDeLAppel(const protocol::TypeAppelProducteur& AAppel) {
  TContexteAppel c{.Base = BaseServie()};
  c.Espace = AAppel.GenreEspace;
  c.NumeroSession = AAppel.NumeroSession;
  c.Session = AAppel.Session;
  if (AAppel.Session) {
    c.NumeroUtilisateur = AAppel.Session->NumeroAccesUtilisateur();
    c.Parametres = &AAppel.Session->Contexte();
  }
  if (AAppel.NumeroUtilisateur != 0) c.NumeroUtilisateur = AAppel.NumeroUtilisateur;
  // An answer-only row gets no space from the dispatch: the session's says whose call it is.
  if (EstEspaceProfesseur(AAppel.Session ? AAppel.Session->GenreEspace() : AAppel.GenreEspace))
    c.Professeur = c.NumeroUtilisateur;
  c.Periode = TContextePeriodeNotation::Courant();
  return c;
}

TContexteAppel ContexteHorsAppel() {
  TContexteAppel c{.Base = BaseServie()};
  c.Periode = TContextePeriodeNotation::Courant();
  return c;
}

bool InscrireProducteurPage(core::StringView ANom, TypeProducteurPage AProducteur) {
  if (!AProducteur) return protocol::InscrireProducteurSession(ANom, nullptr);
  return protocol::InscrireProducteurSession(
      ANom, [producteur = std::move(AProducteur)](protocol::TypeAppelProducteur& AAppel) {
        producteur(AAppel, ContexteDeLAppel(AAppel));
      });
}

void InscrirePages(std::initializer_list<TypeInscriptionPage> APages) {
  for (const TypeInscriptionPage& p : APages)
    InscrireProducteurPage(p.Nom, [page = p.Page](protocol::TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
      page(AAppel.Reponse, AAppel.Requete, AContexte);
    });
}

}  // namespace web::pages
