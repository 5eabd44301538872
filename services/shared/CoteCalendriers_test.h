#pragma once
// A shared base with the calendar tables stored under their contract names,
// the calendar services in its list, the built-in rows (the empty
// alternation, H and Q, the whole-year period and their links) and a school
// year of 36 weeks.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiQdr.h"
#include "model/shared/TableQdr_AHE.h"
#include "model/shared/TableQdr_Alternance.h"
#include "model/shared/TableQdr_AlternanceGEP.h"
#include "model/shared/TableQdr_Calendrier.h"
#include "model/shared/TableQdr_PeriodeCalendrier.h"
#include "model/shared/TableQdr_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "objectdb/BaseJouet_test.h"
#include "services/shared/ImplServiceQdr_AHE.h"
#include "services/shared/ImplServiceQdr_Alternance.h"
#include "services/shared/ImplServiceQdr_Calendrier.h"
#include "services/shared/ImplServiceQdr_PeriodeCalendrier.h"
#include "services/shared/ImplServiceQdr_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/shared/TablesPersistees_test.h"
#include "services/shared/UtilitaireQdr_AnneeScolaire.h"

namespace services::shared::essai {

namespace sh = model::shared;
using core::TCardinalDynArray;
using core::TypeDomaine;
using FP = sh::TypeFrequencePlace;
using OA = sh::TypeOrigineCreationAlternance;
using OP = sh::TypeOrigineCreationPeriodeCalendrier;
using OR = sh::TypeOrigineCreationRAPCC;
using sh::TypeModeleCalendrier;

using shared::Semaines;
inline TypeDomaine SemainesDe(std::initializer_list<core::Integer> ASemaines) {
  TypeDomaine d;
  for (const core::Integer s : ASemaines) d.Inclure(s);
  return d;
}

struct TCoteCalendriers {
  TCoteCalendriers() {
    Net.SetBaseXi(Base.get());
    Persister(Base->XiAHE(), u"AHE");
    Persister(Base->XiAlternance(), u"Alternance");
    Persister(Base->XiAlternanceGEP(), u"AlternanceGEP");
    Persister(Base->XiCalendrier(), u"Calendrier");
    Persister(Base->XiPeriodeCalendrier(), u"PeriodeCalendrier");
    Persister(Base->XiRelationAlternancePeriodeCalendrierCalendrier(),
              u"RelationAlternancePeriodeCalendrierCalendrier");
    CreerService<TServicePeriodeCalendrier>(&Liste, Base.get(), &Net);
    CreerService<TServiceCalendrier>(&Liste, Base.get(), &Net);
    CreerService<TServiceAlternance>(&Liste, Base.get(), &Net);
    CreerService<TServiceAHE>(&Liste, Base.get(), &Net);
    CreerService<TServiceRelationAlternancePeriodeCalendrierCalendrier>(&Liste, Base.get(), &Net);
    CreerLignesPreexistantes();
    Base->ParametresAnnee()->InitialiserFrequences({}, {0x00FF00, 0xFF0000, 0, 0}, true);
  }
  ~TCoteCalendriers() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  template <class X>
  void Persister(X* ATable, const String& ANom) {
    essai::Persister(Net, Base.get(), ATable, ANom);
  }

  sh::TXiPeriodeCalendrier& Periodes() const { return *Base->XiPeriodeCalendrier(); }
  sh::TXiAlternance& Alternances() const { return *Base->XiAlternance(); }
  sh::TXiRelationAlternancePeriodeCalendrierCalendrier& Liens() const {
    return *Base->XiRelationAlternancePeriodeCalendrierCalendrier();
  }
  sh::TXiCalendrier& Calendriers() const { return *Base->XiCalendrier(); }
  TRef<mc::IServicePeriodeCalendrier> SP() { return mc::Acceder<mc::IServicePeriodeCalendrier>(Liste); }
  TRef<mc::IServiceCalendrier> SC() { return mc::Acceder<mc::IServiceCalendrier>(Liste); }
  TRef<mc::IServiceAlternance> SA() { return mc::Acceder<mc::IServiceAlternance>(Liste); }
  TRef<mc::IServiceAHE> SAHE() { return mc::Acceder<mc::IServiceAHE>(Liste); }
  TRef<mc::IServiceRelationAlternancePeriodeCalendrierCalendrier> SR() {
    return mc::Acceder<mc::IServiceRelationAlternancePeriodeCalendrierCalendrier>(Liste);
  }

  Cardinal Alternance(OA AOrigine, const String& ACode, const TypeDomaine& ADomaine,
                      sh::TypeChoixFrequencePlace AChoix = {FP::H}, Cardinal ANumerateur = 0) {
    Cardinal n = 0;
    SA()->Creer(Enumere<mc::TypeOrigineCreationAlternance>(AOrigine), ACode, ANumerateur, AChoix, ADomaine, n);
    return n;
  }
  Cardinal Periode(const String& ALibelle, const TypeDomaine& ADomaine, Cardinal ACalendrier = 0,
                   OP AOrigine = OP::OCPC_Utilisateur) {
    Cardinal n = 0;
    SP()->Creer(Enumere<mc::TypeOrigineCreationPeriodeCalendrier>(AOrigine), ALibelle, ADomaine, ACalendrier, n);
    return n;
  }
  Cardinal Calendrier(const String& ALibelle, TypeModeleCalendrier AModele, Cardinal ARang) {
    Cardinal n = 0;
    SC()->Creer(ALibelle, Enumere<mc::TypeModeleCalendrier>(AModele), ARang, n);
    return n;
  }
  Cardinal Lien(OR AOrigine, Cardinal AAlternance, Cardinal APeriode, Cardinal ACalendrier) {
    Cardinal n = 0;
    SR()->Creer(Enumere<mc::TypeOrigineCreationRAPCC>(AOrigine), AAlternance, APeriode, ACalendrier, n);
    return n;
  }
  // Rebuilds the calendar of the model over weeks 1 to ASemaines.
  void Reinitialiser(TypeModeleCalendrier AModele, core::Integer ASemaines = 36) {
    SC()->ReinitialiserDeModele(Enumere<mc::TypeModeleCalendrier>(AModele), kPremiereDate,
                                kPremiereDate + 7.0 * ASemaines - 1, DomainesFrequences());
  }
  core::TDomaineDynArray DomainesFrequences() const {
    const auto& d = Base->ParametresAnnee()->DomainesFrequences();
    return core::TDomaineDynArray(d.begin(), d.end());
  }
  String Code(Cardinal AAlternance) const { return Alternances().Get(AAlternance).Code.VersChaine(); }
  String Libelle(Cardinal APeriode) const { return Periodes().Get(APeriode).Libelle.VersChaine(); }
  Cardinal PeriodeDeLibelle(const String& ALibelle) {
    for (const Cardinal p : Periodes().NumerosArticles())
      if (Libelle(p) == ALibelle) return p;
    return 0;
  }
  // The alternation of the period in the calendar (0 when it has none of its own).
  Cardinal AlternanceDe(Cardinal APeriode, Cardinal ACalendrier) {
    const Cardinal a = Liens().NumeroAlternanceDePeriodeCalendrierDansCalendrier(APeriode, ACalendrier);
    return Alternances().Existe(a) ? a : 0;
  }

  void CreerLignesPreexistantes() {
    Vide = Alternance(OA::OCA_Vide, u"", TypeDomaine::Vide());
    Alternances()._AffecterAlternanceStd(OA::OCA_Vide, Vide);
    H = Alternance(OA::OCA_Pre_H, u"H", TypeDomaine::Plein(), {FP::H}, 1);
    Alternances()._AffecterAlternanceStd(OA::OCA_Pre_H, H);
    Q = Alternance(OA::OCA_Pre_Q, u"Q", TypeDomaine::Plein(), {FP::QZ1, FP::QZ2}, 2);
    Alternances()._AffecterAlternanceStd(OA::OCA_Pre_Q, Q);
    Annee = Periode(u"  Année Complète", TypeDomaine::Plein(), 0, OP::OCPC_Pre_AnneeComplete);
    Periodes()._Affecter_NumeroAnneeComplete(Annee);
    Liens().SetNumeroArticleVide(Lien(OR::OCRAPCC_Vide, Vide, Annee, 0));
    Lien(OR::OCRAPCC_Expl_AltAnnuellesPeAnnuelle, H, Annee, 0);
    Lien(OR::OCRAPCC_Expl_AltAnnuellesPeAnnuelle, Q, Annee, 0);
  }

  static constexpr core::TDateTime kPremiereDate = 45173;  // Monday 4 September 2023
  std::unique_ptr<model::queries::TBaseXiQdr> Base = model::queries::TBaseXiQdr::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  Cardinal Vide = 0, H = 0, Q = 0, Annee = 0;
};

}  // namespace services::shared::essai
