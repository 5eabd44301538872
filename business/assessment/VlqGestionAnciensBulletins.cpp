#include "business/assessment/VlqGestionAnciensBulletins.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>

#include "core/KxStream.h"
#include "core/Traduction.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_EtablissementBase.h"
#include "platform/ContexteProcessus.h"

namespace business::assessment {

namespace {

using T = TypeParametresListeBulletins;

T& Bloc() {
  static platform::EtatProcessus<T> b("business.assessment.ParametresListeBulletins");
  return *b;
}

void EcrireDefauts(T& P) {
  constexpr Cardinal kValeurs[8] = {0, 0, 0, 0, 20, 12, 6, 6};
  for (size_t c = 0; c < kNombreColonnesListeBulletins; ++c) {
    P.ColonneAffichee[c] = true;
    P.OctetColonne[c] = 0;
    for (size_t v = 0; v < 8; ++v) P.ValeursColonnes[v][c] = kValeurs[v];
    P.TexteColonne1[c] = core::TypeChaineCourte255();
    P.TexteColonne2[c] = core::TypeChaineCourte255();
    P.PoliceColonne[c] = core::TypeChaineCourte255(u"Arial");
  }
  P.Options1[0] = P.Options1[1] = true;
  P.Option2 = false;
  P.Options3[0] = P.Options3[1] = P.Options3[2] = true;
  P.Options4[0] = P.Options4[1] = false;
  P.Octet1 = 0;
  P.Octet2 = 2;
  P.Octet3 = 0;
  std::fill(std::begin(P.Texte), std::end(P.Texte), Byte(0));
  P.Octet4 = 0;
  P.Octet5 = 0;
}

// The field zeroed, then at most its capacity less the null copied: a
// longer header is cut rather than written past the field.
void CopierEntete(char16_t (&AChamp)[kUnitesEnteteEmail], const core::String& AEntete) {
  std::fill(std::begin(AChamp), std::end(AChamp), u'\0');
  const size_t n = std::min(AEntete.size(), kUnitesEnteteEmail - 1);
  std::copy_n(AEntete.begin(), n, std::begin(AChamp));
}

// The four arrays the defaults set to 20, 12, 6 and 6.
bool ValeursDefautesNulles(const T& P) {
  for (size_t v = 4; v < 8; ++v)
    for (size_t c = 0; c < kNombreColonnesListeBulletins; ++c)
      if (P.ValeursColonnes[v][c] != 0) return false;
  return true;
}

// The stored block into ABloc, whole or not at all.
bool LireBloc(core::TStream& AStream, T& ABloc) {
  auto lu = std::make_unique<T>();
  try {
    if (!core::TKxStream::LireDansStream(AStream, lu.get(), static_cast<core::Integer>(sizeof(T)))) return false;
  } catch (const std::exception&) {
    return false;
  }
  std::memcpy(&ABloc, lu.get(), sizeof(T));
  return true;
}

}  // namespace

TypeParametresListeBulletins& TParametresBulletins::Parametres() { return Bloc(); }

core::String TParametresBulletins::EnteteEmail(bool AEntreprises) {
  using model::queries::TContexteBaseCourante;
  const model::queries::TBaseXiVlq* base = TContexteBaseCourante::BaseDeRang(TContexteBaseCourante::RangBaseCourante());
  auto* etablissements = base ? base->XiEtablissementBase() : nullptr;
  const auto* requetes = base ? base->RequetesEtablissementBase() : nullptr;
  if (!etablissements || !requetes) return {};
  const Cardinal principal = etablissements->NumeroPrincipal();
  model::shared::TypeEtablissement e;
  if (principal == 0 || !requetes->TryGetEtablissement(principal, e)) return {};
  const auto adresse = requetes->InfosAdresse(principal);
  core::String r = core::Traduire(u"EcnImpBulletinReleveCherMonsieur") + u"\r\n\r\n" +
                   core::Traduire(AEntreprises ? u"EcnImpBulletinReleveEMailEntreprise" : u"EcnImpBulletinReleveEnteteEmail") +
                   u"\r\n" + e.Nom;
  for (const core::String* s : {&adresse.Adresse1, &adresse.CodePostal, &adresse.Ville})
    r += u" - " + *s;
  r += u" - " + requetes->GetCoordonnees(principal).EMail;
  return r;
}

void TParametresBulletins::InitParametresListeBulImp() {
  T& p = Bloc();
  EcrireDefauts(p);
  std::fill(std::begin(p.EnteteEmailFamilles), std::end(p.EnteteEmailFamilles), u'\0');
  const core::String familles = EnteteEmail(false);
  if (familles.empty()) return;
  CopierEntete(p.EnteteEmailFamilles, familles);
  CopierEntete(p.EnteteEmailEntreprises, EnteteEmail(true));
}

bool TParametresBulletins::LireParametreUtilisateurListeBul(core::TStream& AStream) {
  T& p = Bloc();
  EcrireDefauts(p);
  if (!LireBloc(AStream, p)) return false;
  if (ValeursDefautesNulles(p)) EcrireDefauts(p);
  return true;
}

bool TParametresBulletins::LireParametresIMPListeBul(core::TStream& AStream) { return LireBloc(AStream, Bloc()); }

void TParametresBulletins::Reinitialiser() { std::memset(static_cast<void*>(&Bloc()), 0, sizeof(T)); }

}  // namespace business::assessment
