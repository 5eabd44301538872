#include "services/product/ImplServiceVlq_Dossier.h"

#include "business/people/VlqElementDossier.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/LignesContrats.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace sl = model::schoollife;
using shared::Cascade;
using shared::kSupprimerTableau;

namespace {

sl::TXiDossier& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiDossier(); }

// The file of an event takes from the event what the event knows of it.
void RemplirDepuisElement(model::queries::TBaseXiVlq& ABase, sl::TypeGenreElementDossier AGenre, Cardinal AElement,
                          Cardinal AObjet, sl::TypeDossier& ADossier) {
  switch (AGenre) {
    case sl::TypeGenreElementDossier::GE_Punition: {
      ABase.XiPunition()->VerifierReference(AElement, false);
      const sl::TypePunition p = ABase.XiPunition()->Get(AElement);
      ADossier.GenreCategorieDossier = model::shared::TypeGenreCategorieDossier::CD_Comportement;
      ADossier.NumeroEleve = p.NumeroEleve;
      ADossier.NumeroObjetDossier = p.NumeroObjetDossier;
      ADossier.DateDossier = p.DateDemande;
      ADossier.Deploye = true;
      break;
    }
    case sl::TypeGenreElementDossier::GE_Sanction: {
      ABase.XiSanction()->VerifierReference(AElement, false);
      const sl::TypeSanction s = ABase.XiSanction()->Get(AElement);
      // The file's category is that of the reason it is given.
      ADossier.GenreCategorieDossier = ABase.XiObjetDossier()->Get(AObjet).GenreCategorieDossier;
      ADossier.NumeroEleve = s.NumeroEleve;
      ADossier.NumeroObjetDossier = AObjet;
      ADossier.DateDossier = s.DateDemande;
      ADossier.Deploye = true;
      break;
    }
    default:
      break;
  }
}

}  // namespace

TServiceDossier::TResultat TServiceDossier::CreerSurModele(const mc::TypeDossier& ADossier, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<sl::TypeDossier>(ADossier));
  return {};
}

TServiceDossier::TResultat TServiceDossier::CreerPourElementDeGenre(mc::TypeGenreElementDossier AGenreElementDossier,
                                                                    Cardinal ANumeroElementDossier,
                                                                    Cardinal ANumeroObjetDossier,
                                                                    Cardinal& ANumeroCree) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  const auto genre = static_cast<sl::TypeGenreElementDossier>(AGenreElementDossier);
  ANumeroCree = shared::EnTransaction(*this, [&] {
    b.XiObjetDossier()->VerifierReference(ANumeroObjetDossier, false);
    const Cardinal dossier = shared::CreerArticle(Table(FBaseXiVlq), [&](sl::TypeDossier& d) {
      RemplirDepuisElement(b, genre, ANumeroElementDossier, ANumeroObjetDossier, d);
    });
    sl::TypeElementDossier element;
    b.XiElementDossier()->InitialiserArticle(element);
    element.NumeroDossier = dossier;
    element.GenreElement = genre;
    element.NumeroElement = ANumeroElementDossier;
    element.PublicationWeb = false;
    Cardinal cree = 0;
    core::LeverSiErreur(mc::Acceder<mc::IServiceElementDossier>(*FListeProxies)
                            ->CreerSurModele(shared::ContratDe<mc::TypeElementDossier>(element), cree));
    return dossier;
  });
  return {};
}

TServiceDossier::TResultat TServiceDossier::Modifier(Cardinal ANumeroDossier, const mc::TypeDossier& ADossier) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroDossier, LigneDe<sl::TypeDossier>(ADossier));
  return {};
}

TServiceDossier::TResultat TServiceDossier::ModifierPublicationWeb(Cardinal ANumeroDossier, bool AEstPublie,
                                                                   bool APublierLesElementsDuDossier) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroDossier,
                          [&](sl::TypeDossier& d) { d.PublicationWeb = AEstPublie; });
  if (!APublierLesElementsDuDossier) return {};
  Cascade<mc::IServiceElementDossier>(
      *FListeProxies, BaseVlq(FBaseXiVlq).XiElementDossier()->NumerosArticlesDeDossierNumero(ANumeroDossier),
      [&](mc::IServiceElementDossier& s, const TNumeros& t) {
        core::IgnorerResultat(s.ModifierPublicationWebTableau(t, AEstPublie, shared::kContinuerSiErreur),
                              u"the file is published whatever its elements answer, one by one");
      });
  return {};
}

TServiceDossier::TResultat TServiceDossier::ModifierObjetDeDossier(Cardinal ANumeroDossier,
                                                                   Cardinal ANumeroObjetDossier) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroDossier,
                                    [&](sl::TypeDossier& d) { d.NumeroObjetDossier = ANumeroObjetDossier; });
  return {};
}

TServiceDossier::TResultat TServiceDossier::ModifierObjetDeTableau(const TNumeros& ATableauDossiers,
                                                                   Cardinal ANumeroObjetDossier, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauDossiers, AOption,
                                 [&](Cardinal n) { return ModifierObjetDeDossier(n, ANumeroObjetDossier); });
}

TServiceDossier::TResultat TServiceDossier::ModifierPersonnel(Cardinal ANumeroDossier, Cardinal ANumeroPersonnel) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroDossier,
                                    [&](sl::TypeDossier& d) { d.NumeroPersonnel = ANumeroPersonnel; });
  return {};
}

TServiceDossier::TResultat TServiceDossier::ModifierLieu(Cardinal ANumeroDossier, Cardinal ANumeroLieuDossier) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroDossier,
                                    [&](sl::TypeDossier& d) { d.NumeroLieuDossier = ANumeroLieuDossier; });
  return {};
}

TServiceDossier::TResultat TServiceDossier::ModifierVictime(Cardinal ANumeroDossier, Cardinal ANumeroVictime) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroDossier,
                                    [&](sl::TypeDossier& d) { d.NumeroVictime = ANumeroVictime; });
  return {};
}

TServiceDossier::TResultat TServiceDossier::ModifierTemoin(Cardinal ANumeroDossier, Cardinal ANumeroTemoin) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroDossier,
                                    [&](sl::TypeDossier& d) { d.NumeroTemoin = ANumeroTemoin; });
  return {};
}

TServiceDossier::TResultat TServiceDossier::ModifierDeploye(Cardinal ANumeroDossier, bool ADeploye) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroDossier,
                                    [&](sl::TypeDossier& d) { d.Deploye = ADeploye; });
  return {};
}

TServiceDossier::TResultat TServiceDossier::Supprimer(Cardinal ANumeroDossier) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    Table(FBaseXiVlq).VerifierReference(ANumeroDossier, false);
    TNumeros elements;
    business::people::TElementsParGenre evenements;
    {
      TBaseCouranteDuService courante(FBaseXiVlq);
      business::people::ElementsDuDossierASupprimer(elements, evenements, ANumeroDossier);
    }
    const objectdb::TListeProxiesServicesInvocables& l = *FListeProxies;
    Cascade<mc::IServiceElementDossier>(l, elements, kSupprimerTableau);
    Cascade<mc::IServicePunition>(l, evenements[business::people::kCleElementsPunition], kSupprimerTableau);
    Cascade<mc::IServiceSanction>(l, evenements[business::people::kCleElementsSanction], kSupprimerTableau);
    Cascade<mc::IServiceCommunication>(l, evenements[business::people::kCleElementsCommunication],
                                       kSupprimerTableau);
    // Whatever element of the file is still there goes before the file.
    Cascade<mc::IServiceElementDossier>(l, b.XiElementDossier()->NumerosArticlesDeDossierNumero(ANumeroDossier),
                                        kSupprimerTableau);
    Table(FBaseXiVlq).DetruireCS(ANumeroDossier);
  });
  return {};
}

TServiceDossier::TResultat TServiceDossier::SupprimerTableau(const TNumeros& ATableauDossiers, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauDossiers, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
