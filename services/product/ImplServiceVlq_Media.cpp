#include "services/product/ImplServiceVlq_Media.h"

#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace sl = model::schoollife;

namespace {
sl::TXiMedia& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiMedia(); }
}  // namespace

TServiceMedia::TResultat TServiceMedia::CreerSurModele(const mc::TypeMedia& AMedia, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<sl::TypeMedia>(AMedia));
  return {};
}

// The display order stays the blank row's: only the built-in media are placed.
TServiceMedia::TResultat TServiceMedia::Creer(const core::String& ALibelle, bool AEnvoi, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](sl::TypeMedia& m) {
    m.Libelle = ALibelle;
    m.Envoi = AEnvoi;
  });
  return {};
}

TServiceMedia::TResultat TServiceMedia::ModifierLibelle(Cardinal ANumeroMedia, const core::String& ALibelle) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroMedia, [&](sl::TypeMedia& m) { m.Libelle = ALibelle; });
  return {};
}

TServiceMedia::TResultat TServiceMedia::ModifierCode(Cardinal ANumeroMedia, const core::String& ACode) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroMedia, [&](sl::TypeMedia& m) { m.Code = ACode; });
  return {};
}

TServiceMedia::TResultat TServiceMedia::Supprimer(Cardinal ANumeroMedia) {
  const Cardinal n = ANumeroMedia;
  auto& b = BaseVlq(FBaseXiVlq);
  const auto& l = *FListeProxies;
  shared::SupprimerArticle(*this, Table(FBaseXiVlq), n, [&] {
    auto& communications = *b.XiCommunication();
    shared::CascadeParArticle<mc::IServiceCommunication>(
        l, communications.NumerosArticlesDeMediaNumero(n), [&](mc::IServiceCommunication& s, Cardinal c) {
          sl::TypeCommunication r = communications.Get(c);
          r.NumeroMedia = 0;
          core::LeverSiErreur(s.Modifier(c, shared::ContratDe<mc::TypeCommunication>(r)));
        });
    auto& suivis = *b.XiSuiviAbsenceRetard();
    shared::CascadeParArticle<mc::IServiceSuiviAbsenceRetard>(
        l, suivis.NumerosArticlesDeMediaNumeroALEnvoi(n),
        [](mc::IServiceSuiviAbsenceRetard& s, Cardinal x) { core::LeverSiErreur(s.ModifierMedia(x, 0)); });
    shared::CascadeParArticle<mc::IServiceSuiviAbsenceRetard>(
        l, suivis.NumerosArticlesDeMediaNumeroEnReponse(n),
        [](mc::IServiceSuiviAbsenceRetard& s, Cardinal x) { core::LeverSiErreur(s.ModifierMediaDeReponse(x, 0)); });
  });
  return {};
}

}  // namespace services::product
