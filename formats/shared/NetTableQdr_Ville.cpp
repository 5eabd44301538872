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

template <class F>
Cardinal TDepartementsDesVillesAnciennes::NumeroDeCle(TBaseXi* ABaseXi, uint64_t ACle, F ACode,
                                                      TRef<core::IErreur>& AErreur) {
  auto* departements = ABaseXi ? ABaseXi->GetTable<TXiDepartement>() : nullptr;
  if (const auto it = FParCode.find(ACle); it != FParCode.end() && departements) {
    const TypeDepartement* d = departements->Lire(it->second.Numero);
    if (d && d->Code.VueSansControle() == it->second.Code.VueSansControle()) return it->second.Numero;
  }
  const Cardinal n = NumeroDepartementAncien(ABaseXi, ACode(), AErreur);
  if (n == 0 || !departements) return n;
  if (const TypeDepartement* d = departements->Lire(n)) FParCode[ACle] = TTrouve{d->Code, n};
  return n;
}

Cardinal TDepartementsDesVillesAnciennes::Numero(TBaseXi* ABaseXi, const core::TypeChaineCourte3& ACode,
                                                 TRef<core::IErreur>& AErreur) {
  // A damaged length takes the full way, which refuses it.
  if (ACode.FLongueur > 3) return NumeroDepartementAncien(ABaseXi, ACode, AErreur);
  uint64_t cle = ACode.FLongueur;
  for (int i = 0; i < ACode.FLongueur; ++i) cle |= static_cast<uint64_t>(ACode.FCaracteres[i]) << (16 * (i + 1));
  return NumeroDeCle(ABaseXi, cle, [&] { return ACode; }, AErreur);
}

Cardinal TDepartementsDesVillesAnciennes::Numero(TBaseXi* ABaseXi, const TypeChaineAnsiAncienne<4>& ACode,
                                                 TRef<core::IErreur>& AErreur) {
  // The code's bytes as the key; a damaged length raises when decoded.
  const int n = ACode.FLongueur > 3 ? 3 : ACode.FLongueur;
  uint64_t cle = ACode.FLongueur;
  for (int i = 0; i < n; ++i) cle |= static_cast<uint64_t>(static_cast<core::Byte>(ACode.FCaracteres[i])) << (8 * (i + 1));
  if (ACode.FLongueur > 3) return NumeroDepartementAncien(ABaseXi, core::TypeChaineCourte3(ACode.VersChaine()), AErreur);
  return NumeroDeCle(ABaseXi, cle, [&] { return core::TypeChaineCourte3(ACode.VersChaine()); }, AErreur);
}

// ---- the converter of town and department texts ----

bool DecouperLieu(const String& ALieu, String& AVille, String& ACodeDepartement) {
  AVille.clear();
  ACodeDepartement.clear();
  if (ALieu.empty()) return false;
  const size_t a = ALieu.find(u'(');
  const size_t b = ALieu.find(u')');
  if (a == String::npos) {
    AVille = ALieu;
  } else {
    AVille = ALieu.substr(0, a);
    if (b != String::npos && b > a) ACodeDepartement = ALieu.substr(a + 1, b - a - 1);
  }
  AVille = model::shared::Rogner(AVille);
  ACodeDepartement = model::shared::Rogner(ACodeDepartement);
  return !AVille.empty();
}

void TConvertisseurVilleDepartement::ConvertirDepuisLibelles(const String& ACodeDepartement, const String& ALibelleVille,
                                                             Cardinal& ANumeroDepartement, Cardinal& ANumeroVille) {
  ANumeroDepartement = 0;
  ANumeroVille = 0;
  auto* departements = FBaseXi ? FBaseXi->GetTable<TXiDepartement>() : nullptr;
  auto* villes = FBaseXi ? FBaseXi->GetTable<TXiVille>() : nullptr;
  if (!departements || !villes) return;
  if (!ACodeDepartement.empty()) {
    core::TypeChaineCourte3 code(ACodeDepartement);
    model::shared::NormaliserCodeDepartement(code);
    ANumeroDepartement = departements->NumeroArticleDeCode(code);
    if (ANumeroDepartement == 0) {
      if (const auto service = GetServiceDepartement(FBaseXi)) {
        try {
          (void)service->Creer(code.VersChaine(), String(), ANumeroDepartement);
        } catch (...) {
          core::JournaliserExceptionIgnoree(u"TConvertisseurVilleDepartement", u"Creer");
        }
      }
    }
  }
  if (ALibelleVille.empty()) return;
  ANumeroVille = villes->NumeroArticleDeLibelleEtDepartement(ALibelleVille, ANumeroDepartement);
  if (ANumeroVille != 0) return;
  const auto service = GetServiceVille(FBaseXi);
  ANumeroVille = villes->NumeroArticleDeLibelleEtDepartement(ALibelleVille, 0);
  if (ANumeroVille != 0) {
    // A town first met without department takes the one now given.
    if (ANumeroDepartement != 0 && service) {
      try {
        service->ModifierDepartement(ANumeroVille, ANumeroDepartement);
      } catch (...) {
        core::JournaliserExceptionIgnoree(u"TConvertisseurVilleDepartement", u"ModifierDepartement");
      }
    }
    return;
  }
  if (!service) return;
  try {
    service->Creer(ALibelleVille, ANumeroDepartement, ANumeroVille);
  } catch (...) {
    core::JournaliserExceptionIgnoree(u"TConvertisseurVilleDepartement", u"Creer");
  }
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
