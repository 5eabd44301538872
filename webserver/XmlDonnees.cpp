#include "webserver/XmlDonnees.h"

#include <fstream>

#include "platform/Texte.h"

namespace webserver {

using core::String;
using core::StringView;

std::unique_ptr<TDocumentXml> TXmlDonnees::Creer(StringView ATexte, const std::filesystem::path& AFichier,
                                                 bool AAvecDeclaration) {
  auto d = std::make_unique<TDocumentXml>();
  d->AvecDeclaration = AAvecDeclaration;
  if (!ATexte.empty()) {
    const auto r = d->Document.Charger(ATexte);
    if (!r.Ok) throw EXmlDonnees("XML invalide : " + r.Message);
  } else if (!AFichier.empty()) {
    std::error_code ec;
    if (std::filesystem::exists(AFichier, ec)) d->Document.ChargerFichier(AFichier);
  }
  return d;
}

TNoeudXml TXmlDonnees::CreerRacine(TDocumentXml& ADocument, StringView ANom) { return ADocument.Document.CreerRacine(ANom); }
TNoeudXml TXmlDonnees::GetRacine(const TDocumentXml& ADocument) { return ADocument.Document.Racine(); }

TNoeudXml TXmlDonnees::CreerNoeud(TNoeudXml AParent, StringView ANom) { return AParent.AjouterEnfant(ANom); }

TNoeudXml TXmlDonnees::CreerNoeudTexte(TNoeudXml AParent, StringView ANom, StringView ATexte) {
  TNoeudXml n = AParent.AjouterEnfant(ANom);
  n.FixerTexte(ATexte);
  return n;
}

bool TXmlDonnees::CreerAttribut(TNoeudXml ANoeud, StringView AEnfant, StringView AValeur, StringView ANomAttribut) {
  TNoeudXml cible = AEnfant.empty() ? ANoeud : ANoeud.Enfant(AEnfant);
  if (cible.EstNul()) return true;
  cible.FixerAttribut(ANomAttribut, AValeur);
  return false;
}

bool TXmlDonnees::GetNoeud(TNoeudXml AParent, StringView ANom, TNoeudXml& ANoeud) {
  ANoeud = ANom.empty() ? AParent : AParent.Enfant(ANom);
  return ANoeud.EstNul();
}

String TXmlDonnees::GetNoeudTexte(TNoeudXml ANoeud, StringView AEnfant) {
  return AEnfant.empty() ? ANoeud.Texte() : ANoeud.Enfant(AEnfant).Texte();
}

bool TXmlDonnees::GetAttribut(String& AValeur, TNoeudXml ANoeud, StringView ANomAttribut, StringView AEnfant) {
  AValeur.clear();
  TNoeudXml cible = AEnfant.empty() ? ANoeud : ANoeud.Enfant(AEnfant);
  if (cible.EstNul()) return true;
  AValeur = cible.AttributOu(ANomAttribut, u"");
  return false;
}

bool TXmlDonnees::Existe(TNoeudXml ANoeud, StringView ANom) { return !ANoeud.Enfant(ANom).EstNul(); }

core::Integer TXmlDonnees::GetNbrCategories(TNoeudXml ANoeud, StringView ANom) {
  return static_cast<core::Integer>(ANoeud.Enfants(ANom).size());
}

void TXmlDonnees::DetruireNoeud(TNoeudXml ANoeud, StringView ANom) {
  if (ANom.empty()) {
    TNoeudXml parent = ANoeud.Parent();
    if (!parent.EstNul()) parent.SupprimerEnfant(ANoeud);
    return;
  }
  TNoeudXml enfant = ANoeud.Enfant(ANom);
  if (!enfant.EstNul()) ANoeud.SupprimerEnfant(enfant);
}

String TXmlDonnees::Str(const TDocumentXml& ADocument) {
  if (ADocument.AvecDeclaration) return ADocument.Document.EnTexte(false);
  return ADocument.Document.Racine().EnTexte(false);
}

String TXmlDonnees::NoeudToStr(const TDocumentXml& ADocument, StringView ANom) {
  const TNoeudXml racine = ADocument.Document.Racine();
  if (racine.EstNul()) return {};
  if (racine.Nom() == ANom) return platform::Utf8VersUtf16(racine.EnTexteUtf8(false));
  for (const auto& n : racine.SelectionnerNoeuds(u"//*"))
    if (n.Nom() == ANom) return platform::Utf8VersUtf16(n.EnTexteUtf8(false));
  return {};
}

void TXmlDonnees::LireFichier(TDocumentXml& ADocument, const std::filesystem::path& AFichier) {
  ADocument.Document.ChargerFichier(AFichier);  // a failure leaves the document empty
}

bool TXmlDonnees::Sauver(const TDocumentXml& ADocument, const std::filesystem::path& AFichier) {
  std::ofstream f(AFichier, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f << (ADocument.AvecDeclaration ? ADocument.Document.EnTexteUtf8(false, true)
                                  : ADocument.Document.Racine().EnTexteUtf8(true));
  return static_cast<bool>(f);
}

bool TXmlDonnees::Parcourir(TNoeudXml ANoeud, StringView AEnfant, TParametresParcours& AParametres,
                            const TRappelParcours& ARappel) {
  for (auto& n : ANoeud.Enfants(AEnfant))
    if (ARappel(n, AParametres)) return true;
  return false;
}

TNoeudXml TXmlDonnees::SelectionnerNoeud(TNoeudXml ANoeud, StringView AChemin) { return ANoeud.SelectionnerNoeud(AChemin); }
std::vector<TNoeudXml> TXmlDonnees::SelectionnerNoeuds(TNoeudXml ANoeud, StringView AChemin) {
  return ANoeud.SelectionnerNoeuds(AChemin);
}
bool TXmlDonnees::ExisteNoeud(TNoeudXml ANoeud, StringView AChemin) { return !ANoeud.SelectionnerNoeud(AChemin).EstNul(); }
String TXmlDonnees::TexteSousNoeud(TNoeudXml ANoeud, StringView AChemin) { return ANoeud.SelectionnerNoeud(AChemin).Texte(); }

TNoeudXml TXmlDonnees::CreerElementEnfant(TNoeudXml AParent, StringView ANom, StringView ATexte) {
  TNoeudXml n = AParent.AjouterEnfant(ANom);
  if (!ATexte.empty()) n.FixerTexte(ATexte);
  return n;
}

}  // namespace webserver
