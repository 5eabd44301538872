#include "formats/shared/NetTableQdr_Ville.h"

#include "core/InterfacesApplication.h"

namespace formats::shared {

using P = TypeProduitQuorvel;

// ---- older layouts ----

core::TypeChaineCourte3 geographie::CodeDepartementDeNumero(const TNetXiQdr&, const String& ANumero,
                                                            TRef<core::IErreur>&) {
  core::TypeChaineCourte3 code(u"0" + ANumero);
  model::shared::NormaliserCodeDepartement(code);
  return code;
}

Cardinal NumeroDepartementAncien(TBaseXi* ABaseXi, const core::TypeChaineCourte3& ACode, TRef<core::IErreur>& AErreur) {
  auto* departements = ABaseXi ? ABaseXi->GetTable<TXiDepartement>() : nullptr;
  if (!departements) return 0;
  if (const Cardinal n = departements->NumeroArticleDeCode(ACode)) return n;
  const String stocke = ACode.VersChaine();
  if (stocke.empty()) return 0;
  core::TypeChaineCourte3 code = ACode;
  model::shared::NormaliserCodeDepartement(code);
  if (const Cardinal n = departements->NumeroArticleDeCode(code)) return n;
  const auto service = GetServiceDepartement(ABaseXi);
  if (!service) return 0;
  Cardinal cree = 0;
  try {
    (void)service->Creer(code.VersChaine(), stocke, cree);  // its result is not examined
  } catch (...) {
    // The town stays, without department, and the failure is reported.
    const TRef<core::IErreur> e = core::NouvelleErreur(core::TexteExceptionCourante());
    if (AErreur)
      core::AjouterAErreur(e, AErreur, String());
    else
      AErreur = e;
    return 0;
  }
  return cree;
}

template <class Code>
Cardinal TDepartementsDesVillesAnciennes::Numero(TBaseXi* ABaseXi, const Code& ACode, TRef<core::IErreur>& AErreur) {
  const auto code = [&] {
    if constexpr (std::is_same_v<Code, core::TypeChaineCourte3>)
      return ACode;
    else
      return core::TypeChaineCourte3(ACode.VersChaine());
  };
  // A damaged length takes the full way, which refuses it (an ANSI one
  // raises when decoded).
  if (ACode.FLongueur > 3) return NumeroDepartementAncien(ABaseXi, code(), AErreur);
  // The code's units as the key.
  using Unite = std::make_unsigned_t<std::remove_extent_t<decltype(Code::FCaracteres)>>;
  uint64_t cle = ACode.FLongueur;
  for (int i = 0; i < ACode.FLongueur; ++i)
    cle |= static_cast<uint64_t>(static_cast<Unite>(ACode.FCaracteres[i])) << (16 * (i + 1));
  auto* departements = ABaseXi ? ABaseXi->GetTable<TXiDepartement>() : nullptr;
  if (const auto it = FParCode.find(cle); it != FParCode.end() && departements) {
    const TypeDepartement* d = departements->Lire(it->second.Numero);
    if (d && d->Code.VueSansControle() == it->second.Code.VueSansControle()) return it->second.Numero;
  }
  const Cardinal n = NumeroDepartementAncien(ABaseXi, code(), AErreur);
  if (n == 0 || !departements) return n;
  if (const TypeDepartement* d = departements->Lire(n)) FParCode[cle] = TTrouve{d->Code, n};
  return n;
}
template Cardinal TDepartementsDesVillesAnciennes::Numero(TBaseXi*, const core::TypeChaineCourte3&,
                                                          TRef<core::IErreur>&);
template Cardinal TDepartementsDesVillesAnciennes::Numero(TBaseXi*, const TypeChaineAnsiAncienne<4>&,
                                                          TRef<core::IErreur>&);

// ---- the converter of town and department texts ----

bool DecouperLieu(const String& ALieu, String& AVille, String& ACodeDepartement) {
  const core::StringView lieu(ALieu);
  const size_t a = lieu.find(u'(');
  const size_t b = lieu.find(u')');
  AVille = model::shared::Rogner(lieu.substr(0, a));
  ACodeDepartement = a < b && b != String::npos ? model::shared::Rogner(lieu.substr(a + 1, b - a - 1)) : String();
  return !AVille.empty();
}

void TConvertisseurVilleDepartement::ConvertirDepuisLibelles(const String& ACodeDepartement, const String& ALibelleVille,
                                                             Cardinal& ANumeroDepartement, Cardinal& ANumeroVille) {
  ANumeroDepartement = 0;
  ANumeroVille = 0;
  auto* departements = FBaseXi ? FBaseXi->GetTable<TXiDepartement>() : nullptr;
  auto* villes = FBaseXi ? FBaseXi->GetTable<TXiVille>() : nullptr;
  if (!departements || !villes) return;
  // A service call whose failure is logged and passed over.
  const auto essayer = [](const char16_t* AOperation, auto AAppel) {
    try {
      AAppel();
    } catch (...) {
      core::JournaliserExceptionIgnoree(u"TConvertisseurVilleDepartement", AOperation);
    }
  };
  if (!ACodeDepartement.empty()) {
    core::TypeChaineCourte3 code(ACodeDepartement);
    model::shared::NormaliserCodeDepartement(code);
    ANumeroDepartement = departements->NumeroArticleDeCode(code);
    const auto service = GetServiceDepartement(FBaseXi);
    if (ANumeroDepartement == 0 && service)
      essayer(u"Creer", [&] { (void)service->Creer(code.VersChaine(), String(), ANumeroDepartement); });
  }
  if (ALibelleVille.empty()) return;
  ANumeroVille = villes->NumeroArticleDeLibelleEtDepartement(ALibelleVille, ANumeroDepartement);
  if (ANumeroVille != 0) return;
  const auto service = GetServiceVille(FBaseXi);
  ANumeroVille = villes->NumeroArticleDeLibelleEtDepartement(ALibelleVille, 0);
  if (ANumeroVille != 0) {
    // A town first met without department takes the one now given.
    if (ANumeroDepartement != 0 && service)
      essayer(u"ModifierDepartement", [&] { service->ModifierDepartement(ANumeroVille, ANumeroDepartement); });
    return;
  }
  if (service) essayer(u"Creer", [&] { service->Creer(ALibelleVille, ANumeroDepartement, ANumeroVille); });
}

void TConvertisseurVilleDepartement::ConvertirDepuisLieu(const String& ALieu, Cardinal& ANumeroDepartement,
                                                         Cardinal& ANumeroVille) {
  ANumeroDepartement = 0;
  ANumeroVille = 0;
  String ville, code;
  if (DecouperLieu(ALieu, ville, code)) ConvertirDepuisLibelles(code, ville, ANumeroDepartement, ANumeroVille);
}

void EnregistrerConvertisseurVilleDepartement(objectdb::TNetXi* ANetXi) {
  EnregistrerConvertisseur<TConvertisseurVilleDepartement>(ANetXi);
}

TConvertisseurVilleDepartement* ConvertisseurVilleDepartement(objectdb::TNetXi* ANetXi) {
  return ConvertisseurEnregistre<TConvertisseurVilleDepartement>(ANetXi);
}

// ---- layouts and registration ----

QUORVEL_INSTANCIER(Departement, u"DEPARTEMENT",
                   RegleLue<TNetDepartementVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
                   RegleLue<TNetDepartementVLQAvantMarvix>(P::Tzq_VELMARE, &VersionAvantDe<12, 0, 0>))

QUORVEL_INSTANCIER(Pays, u"PAYS", RegleLue<TNetPaysVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
                   RegleLue<TNetPaysZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>))

QUORVEL_INSTANCIER(Ville, u"VILLE", RegleLue<TNetVilleZKTAvant1400>(P::Tzq_ZKT, &VersionAvantSurDe<1, 14>),
                   RegleLue<TNetVilleZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>),
                   RegleLue<TNetVilleZKTAvantMarvix>(P::Tzq_ZKT, &VersionAvantSurDe<4, 16>))

}  // namespace formats::shared
