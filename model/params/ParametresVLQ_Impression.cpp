#include "model/params/ParametresVLQ_Impression.h"

#include "model/params/ModificationParametres.h"

namespace model::params {

using core::Cardinal;
using core::Integer;
using core::String;
using core::TCustomParametres;

namespace {

// A service record's parts: the annotation flag, then each kind's set as
// its bits. M turns a set into bits and back.
template <class M, class R, class F>
void PartiesServices(const String& APrefixe, const R& A, const R& B, F f) {
  f(APrefixe + u"IA", A.ImprimerAnnotation, B.ImprimerAnnotation);
  f(APrefixe + u"OIS", M::EnsembleEnCardinal(A.Imprimer[0]), M::EnsembleEnCardinal(B.Imprimer[0]));
  f(APrefixe + u"OISS", M::EnsembleEnCardinal(A.Imprimer[1]), M::EnsembleEnCardinal(B.Imprimer[1]));
}

template <class M, class R>
bool ModifierServices(objectdb::TParametresBase& ASet, R& AChamp, const R& AValeur, Integer AIndex,
                      const String& APrefixe) {
  return ModifierParties(ASet, AChamp, AValeur, AIndex, [&](TEntreesModifiees& e) {
    PartiesServices<M>(APrefixe, AChamp, AValeur,
                       [&](const String& nom, const auto& a, const auto& n) { e.Partie(nom, a, n); });
  });
}

template <class M, class R>
R LireServices(const R& AStocke, const core::TDictionnaireParametres& p, const String& APrefixe) {
  R v = AStocke;
  LirePartie(p, APrefixe + u"IA", v.ImprimerAnnotation);
  Cardinal bits = 0;
  if (p.TryGetCardinal(APrefixe + u"OIS", bits)) v.Imprimer[0] = M::CardinalEnEnsemble(bits);
  if (p.TryGetCardinal(APrefixe + u"OISS", bits)) v.Imprimer[1] = M::CardinalEnEnsemble(bits);
  return v;
}

}  // namespace

void TParametresImpression::Initialiser() {
  FImprimerMoyenneGenerale = true;
  FImpressionAlarmeSurNombrePages = false;
  FImpressionSeuilAlarmeSurNombrePages = 100;
  InitialiserParametresImpressionServiceReleve(FParamImpServicesReleve);
  FParamImpBulletin = {};
}

void TParametresImpression::SetImprimerMoyenneGenerale(bool AValeur) {
  ModifierParametre(*this, FImprimerMoyenneGenerale, AValeur, cImprimerMoyenneGenerale,
                    [&] { return TCustomParametres{MakeBoolean(FImprimerMoyenneGenerale)}; });
}

void TParametresImpression::SetImpressionAlarmeSurNombrePages(bool AValeur) {
  ModifierParametre(*this, FImpressionAlarmeSurNombrePages, AValeur, cImpressionAlarmeSurNombrePages,
                    [&] { return TCustomParametres{MakeBoolean(FImpressionAlarmeSurNombrePages)}; });
}

void TParametresImpression::SetImpressionSeuilAlarmeSurNombrePages(Cardinal AValeur) {
  ModifierParametre(*this, FImpressionSeuilAlarmeSurNombrePages, AValeur, cImpressionSeuilAlarmeSurNombrePages,
                    [&] { return TCustomParametres{MakeCardinal(FImpressionSeuilAlarmeSurNombrePages)}; });
}

void TParametresImpression::SetParamImpServicesReleve(const TypeConfigurationImpressionServiceReleve& AValeur) {
  ModifierServices<TMethodesOptionsImpressionServiceReleve>(*this, FParamImpServicesReleve, AValeur,
                                                            cParamImpServicesReleve, u"R");
}

void TParametresImpression::SetParamImpBulletin(const TypeParametresImpressionBulletin& AValeur) {
  ModifierServices<TMethodesOptionsImpressionServiceBulletin>(*this, FParamImpBulletin, AValeur, cParamImpBulletin,
                                                              u"B");
}

void TParametresImpression::TraiterCommandeModification(Integer AIdentifiantMethode,
                                                        core::TDictionnaireParametres& AParametres) {
  const core::TDictionnaireParametres& p = AParametres;
  switch (AIdentifiantMethode) {
    case cImprimerMoyenneGenerale:
      return SetImprimerMoyenneGenerale(p.GetBoolean(u""));
    case cImpressionAlarmeSurNombrePages:
      return SetImpressionAlarmeSurNombrePages(p.GetBoolean(u""));
    case cImpressionSeuilAlarmeSurNombrePages:
      return SetImpressionSeuilAlarmeSurNombrePages(p.GetCardinal(u""));
    case cParamImpServicesReleve:
      return SetParamImpServicesReleve(
          LireServices<TMethodesOptionsImpressionServiceReleve>(FParamImpServicesReleve, p, u"R"));
    case cParamImpBulletin:
      return SetParamImpBulletin(LireServices<TMethodesOptionsImpressionServiceBulletin>(FParamImpBulletin, p, u"B"));
    default:
      return;
  }
}

}  // namespace model::params
