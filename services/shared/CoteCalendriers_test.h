#pragma once
// A shared base with the calendar tables stored under their contract names,
// the calendar services in its list, the built-in rows (the empty
// alternation, H and Q, the whole-year period and their links) and a school
// year of 36 weeks. The link service is a fake over its table until its own
// service lands.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiQdr.h"
#include "services/shared/ImplServiceQdr_AHE.h"
#include "services/shared/ImplServiceQdr_Alternance.h"
#include "services/shared/ImplServiceQdr_Calendrier.h"
#include "services/shared/ImplServiceQdr_PeriodeCalendrier.h"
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

// The link service as Part of its contract needs it here: rows written
// through the table; deleting one recomputes its alternation's weeks from
// the links left (none for the empty alternation).
class TFauxServiceRelationCalendrier
    : public TServiceMarvixDe<mc::IServiceRelationAlternancePeriodeCalendrierCalendrier> {
 public:
  using TServiceMarvixDe<mc::IServiceRelationAlternancePeriodeCalendrierCalendrier>::TServiceDe;
  using TypeLien = sh::TypeRelationAlternancePeriodeCalendrierCalendrier;
  sh::TXiRelationAlternancePeriodeCalendrierCalendrier& Table() const {
    return *BaseQdr(FBaseXiQDR).XiRelationAlternancePeriodeCalendrierCalendrier();
  }

  void CreerSurModele(const mc::TypeRelationAlternancePeriodeCalendrierCalendrier& ALien, Cardinal& ACree) override {
    ACree = shared::CreerSurModele(Table(), LigneQdrDe<TypeLien>(ALien));
  }
  void Creer(mc::TypeOrigineCreationRAPCC AOrigine, Cardinal AAlternance, Cardinal APeriode, Cardinal ACalendrier,
             Cardinal& ACree) override {
    ++Creations;
    ACree = CreerArticle(Table(), [&](TypeLien& l) {
      l.OrigineCreation = Enumere<OR>(AOrigine);
      l.NumeroAlternance = AAlternance;
      l.NumeroPeriodeCalendrier = APeriode;
      l.NumeroCalendrier = ACalendrier;
    });
  }
  void ModifierPeriodeCalendrier(Cardinal ALien, Cardinal APeriode) override {
    BaseQdr(FBaseXiQDR).XiPeriodeCalendrier()->VerifierReference(APeriode, false);
    ModifierArticle(Table(), ALien, [&](TypeLien& l) { l.NumeroPeriodeCalendrier = APeriode; });
  }
  TRef<core::IResultat> ModifierPeriodeCalendrierTableau(const TCardinalDynArray& ALiens, Cardinal APeriode,
                                                         TypeOptionOperationTableau AOption) override {
    return ModifierTableau(Table(), ALiens, AOption, [&](Cardinal n) { ModifierPeriodeCalendrier(n, APeriode); });
  }
  void CreerAnnuellesCalendrier(Cardinal ACalendrier) override {
    auto& b = BaseQdr(FBaseXiQDR);
    const Cardinal annee = b.XiPeriodeCalendrier()->NumeroAnneeComplete();
    const Cardinal vide = b.XiAlternance()->NumeroArticleVide();
    Cardinal cree = 0;
    if (!Table().NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(vide, ACalendrier, annee))
      Creer(Contrat(ACalendrier ? OR::OCRAPCC_Pre_AltVidePeAnnuelle : OR::OCRAPCC_Vide), vide, annee, ACalendrier,
            cree);
    for (const OA o : {OA::OCA_Pre_H, OA::OCA_Pre_Q, OA::OCA_Pre_Q1, OA::OCA_Pre_Q2}) {
      const Cardinal a = b.XiAlternance()->AlternanceStd(o);
      if (!b.XiAlternance()->Existe(a)) continue;
      const TypeDomaine d = Table().DomaineDeLAlternance(a);
      if ((d.EstVide() || !TypeDomaine::Different(d, TypeDomaine::Plein())) &&
          !Table().NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(a, ACalendrier, annee))
        Creer(Contrat(OR::OCRAPCC_Expl_AltAnnuellesPeAnnuelle), a, annee, ACalendrier, cree);
    }
  }
  void DetacherPeriodeCalendrierDuCalendrier(Cardinal APeriode, Cardinal ACalendrier) override {
    if (!Table().LaPeriodeCalendrierAppartientAucalendrier(APeriode, ACalendrier)) return;
    if (Table().NumerosCalendriersDePeriodeCalendrier(APeriode).size() == 1)
      mc::Acceder<mc::IServicePeriodeCalendrier>(*FListeProxies)->Supprimer(APeriode);
    else
      SupprimerTableau(Table().NumerosArticlesDePeriodeCalendrierEtDeCalendrier(APeriode, ACalendrier),
                       TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  }
  void RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(Cardinal, Cardinal, Cardinal) override {
    throw std::logic_error("not used by the calendar services");
  }
  void Supprimer(Cardinal ALien) override {
    VerifierSupprimable(Table(), ALien);
    const Cardinal a = Table().Get(ALien).NumeroAlternance;
    EnTransaction(*this, [&] {
      Table().DetruireCS(ALien);
      const bool vide = a == BaseQdr(FBaseXiQDR).XiAlternance()->NumeroArticleVide();
      mc::Acceder<mc::IServiceAlternance>(*FListeProxies)
          ->ModifierDomaineAlternance(a, vide ? TypeDomaine::Vide() : Table().DomaineDeLAlternance(a));
    });
  }
  TRef<core::IResultat> SupprimerTableau(const TCardinalDynArray& ALiens, TypeOptionOperationTableau AOption) override {
    return shared::SupprimerTableau(Table(), ALiens, AOption, [&](Cardinal n) { Supprimer(n); });
  }

  static mc::TypeOrigineCreationRAPCC Contrat(OR AOrigine) { return Enumere<mc::TypeOrigineCreationRAPCC>(AOrigine); }
  static inline int Creations = 0;
};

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
    CreerService<TFauxServiceRelationCalendrier>(&Liste, Base.get(), &Net);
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
    SR()->Creer(TFauxServiceRelationCalendrier::Contrat(AOrigine), AAlternance, APeriode, ACalendrier, n);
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
