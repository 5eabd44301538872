#include "business/people/ServiceVlq_RelationOrientationNiveau.h"

#include "model/contracts/EnveloppesBooleennes.h"

namespace business::people {

namespace {

namespace mc = model::contracts;
using mc::IServiceRelationOrientationNiveau;

// The contract carries the link row as declared by the table.
const mc::TypeRelationOrientationNiveau& Contrat(const TypeRelationOrientationNiveau& ARelation) {
  return reinterpret_cast<const mc::TypeRelationOrientationNiveau&>(ARelation);
}

}  // namespace

core::TRef<IServiceRelationOrientationNiveau> GetServiceRelationOrientationNiveau() {
  const objectdb::TListeProxiesServicesInvocables* proxies = ProxiesBaseCourante();
  if (!proxies) return {};
  try {
    return mc::GetServiceRelationOrientationNiveau(*proxies);
  } catch (...) {
    return {};  // not registered in that list
  }
}

bool CreerRelationOrientationNiveau(Cardinal ANumeroOrientation, Cardinal ANumeroNiveau, Cardinal ANumeroNature) {
  const TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  auto* t = b ? b->XiRelationOrientationNiveau() : nullptr;
  return t && mc::EnveloppeCreation<IServiceRelationOrientationNiveau>(
                  ProxiesBaseCourante(), *t, [&](IServiceRelationOrientationNiveau& s, Cardinal& ACree) {
                    return s.Creer(ANumeroOrientation, ANumeroNiveau, ANumeroNature, ACree);
                  });
}

bool ModifierRelationOrientationNiveau(Cardinal ANumero, const TypeRelationOrientationNiveau& ARelation) {
  return mc::EnveloppeBooleenne<IServiceRelationOrientationNiveau>(
      ProxiesBaseCourante(),
      [&](IServiceRelationOrientationNiveau& s) { return s.Modifier(ANumero, Contrat(ARelation)); });
}

}  // namespace business::people
